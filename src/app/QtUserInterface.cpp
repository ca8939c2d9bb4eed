// Qt message boxes, file and colour dialogs standing in for VB's MsgBox and common dialog, and the
// program's dialog forms by name.
#include "app/QtUserInterface.h"

#include "annotations/ButtonKind.h"
#include "annotations/ui/ButtonForm.h"
#include "annotations/ui/CommandButtonForm.h"
#include "annotations/ui/ComputeForm.h"
#include "annotations/ui/ScrollButtonForm.h"
#include "commands/ConstructionDialogs.h"
#include "commands/DerivedSurfaceCommands.h"
#include "commands/ui/DivisionPointForm.h"
#include "commands/ui/EquidistantPointsForm.h"
#include "commands/ui/FlexiblePointForm.h"
#include "commands/ui/SpaceCircleForm.h"
#include "commands/ui/SphereForm.h"
#include "expr/ui/CalculatorForm.h"
#include "video/ui/OpenFileForm.h"
#include "window/ui/FunctionCurveForm.h"
#include "window/ui/FunctionSurfaceForm.h"
#include "scene/ui/AxisForm2D.h"
#include "scene/ui/AxisForm3D.h"
#include "scene/ui/LightForm.h"
#include "scene/ui/ViewSettingForm.h"
#include "tools/TextDialog.h"
#include "tools/ui/TextForm.h"
#include "transform/TransformMenu.h"
#include "transform/ui/MirrorForm.h"
#include "transform/ui/RotateForm.h"
#include "transform/ui/ScaleForm.h"
#include "transform/ui/TranslateForm.h"
#include "animation/CAnimation.h"
#include "document/ByteNamedFile.h"
#include "document/DocumentContainer.h"
#include "window/AnimationCommands.h"
#include "window/ui/AnimationForm.h"
#include "window/ui/ColoringForm.h"
#include "window/ui/DynamicPointForm.h"
#include "window/ui/LocusForm.h"
#include "window/ui/ParameterForm.h"
#include "window/ui/ArcPropertiesForm.h"
#include "window/ui/CirclePropertiesForm.h"
#include "window/ui/LinePropertiesForm.h"
#include "window/ui/PointPropertiesForm.h"
#include "window/ui/ExtrusionSurfaceForm.h"
#include "window/ui/PlayerSettingsForm.h"
#include "window/ui/PolygonPropertiesForm.h"
#include "video/ui/AnimationOptionsForm.h"
#include "video/ui/AviExportForm.h"
#include "window/ui/RotationSurfaceForm.h"
#include "window/ui/StyleForm.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

// Answers the program's requests for message boxes, file and colour pickers and named forms with
// Qt windows, turning style bits, filter strings and packed colours into Qt's terms on the way. A
// request that opens a window holds a Question guard while it runs, and the guard repaints once
// that window is gone. ShowDialog sends a modal name to MakeForm and a modeless one to
// ShowModeless, which keeps the open forms in modeless_, where PlayerPicked later finds them.
// BeginBusy and EndBusy must come in pairs: they nest through busy_, and redraws requested in
// between are painted once, when the outermost one ends.
QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case UserInterface::Critical: return QMessageBox::Critical;
    case UserInterface::Question: return QMessageBox::Question;
    case UserInterface::Exclamation: return QMessageBox::Warning;
    case UserInterface::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The low three bits choose the button set, apart from the icon bits that iconOf reads. A value
// without a case here gets a lone OK button, so the box can still be dismissed.
QMessageBox::StandardButtons buttonsOf(int style) {
    switch (style & 7) {
    case UserInterface::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case UserInterface::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case UserInterface::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// "(*.qzl)|*.qzl" becomes Qt's "(*.qzl)": each description, with its pattern added when it does not
// hold one ("*.jpg|*.jpg" becomes "*.jpg (*.jpg)"), one filter per pair.
QString qtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Steps over description and pattern together. "All|*.*|(*.qzl)|*.qzl" splits into four parts;
    // i = 0 gives "All (*.*)", i = 2 gives "(*.qzl)", and the join makes "All (*.*);;(*.qzl)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts[i];
        // A description without a partner at the end of the list is also taken as it stands. This
        // test keeps parts[i + 1] in range below, and an empty filter string passes through as one
        // empty entry.
        const bool holdsPattern = description.contains(QLatin1Char('(')) || i + 1 >= parts.size();
        // The two-argument arg fills both places in one pass, so a "%2" inside a description stays
        // literal text.
        filters << (holdsPattern ? description : QStringLiteral("%1 (%2)").arg(description, parts[i + 1]));
    }
    return filters.join(QStringLiteral(";;"));
}

// A new form for a dialog name; null for a name without a form.
std::unique_ptr<QDialog> MakeForm(const std::string& name, QWidget* parent) {
    // The unique_ptr owns the form although it also has a Qt parent. Deleting it first takes it
    // off the parent's list of children, so it is not deleted twice.
    if (name == "PointPropertiesDialog") return std::make_unique<PointPropertiesForm>(parent);
    if (name == "LinePropertiesDialog") return std::make_unique<LinePropertiesForm>(parent);
    if (name == "CirclePropertiesDialog") return std::make_unique<CirclePropertiesForm>(parent);
    if (name == "ArcPropertiesDialog") return std::make_unique<ArcPropertiesForm>(parent);
    if (name == "PolygonPropertiesDialog") return std::make_unique<PolygonPropertiesForm>(parent);
    if (name == "PointStyleDialog") return std::make_unique<StyleForm>(StyleForm::Kind::Point, parent);
    if (name == "LineStyleDialog") return std::make_unique<StyleForm>(StyleForm::Kind::Line, parent);
    if (name == "SurfaceStyleDialog") return std::make_unique<StyleForm>(StyleForm::Kind::Region, parent);
    if (name == "ViewSettingDialog") return std::make_unique<ViewSettingForm>(parent);
    if (name == "LightDialog") return std::make_unique<LightForm>(parent);
    if (name == "Axis2DDialog") return std::make_unique<AxisForm2D>(parent);
    if (name == "Axis3DDialog") return std::make_unique<AxisForm3D>(parent);
    if (name == "CalculatorDialog") return std::make_unique<CalculatorForm>(parent);
    // The button window opens on the edited button, or prepared for a new one of the command's kind.
    if (name == "ButtonDialog") return std::make_unique<ButtonForm>(0, parent);
    if (name == "ShowHideButtonDialog") return std::make_unique<ButtonForm>(kShowHideButton, parent);
    if (name == "LinkButtonDialog") return std::make_unique<ButtonForm>(kLinkButton, parent);
    if (name == "SampleButtonDialog") return std::make_unique<ButtonForm>(kSampleButton, parent);
    if (name == "CommandButtonDialog") return std::make_unique<CommandButtonForm>(parent);
    if (name == "FunctionCurveDialog") return std::make_unique<FunctionCurveForm>(parent);
    if (name == ConstructionDialogs::kEquidistantForm) return std::make_unique<EquidistantPointsForm>(parent);
    if (name == "FunctionSurfaceDialog") return std::make_unique<FunctionSurfaceForm>(parent);
    if (name == "AnimationOptionsDialog") return std::make_unique<AnimationOptionsForm>(parent);
    if (name == "PlayerSettingsDialog") return std::make_unique<PlayerSettingsForm>(parent);
    return nullptr;
}

// Whether a modeless form takes the object it edits when it is made.
bool BoundToObject(const std::string& name) {
    // A new modeless form that reads its object when it is made must be added here. Otherwise
    // ShowModeless brings the open window forward still bound to the earlier object.
    for (const char* bound : {"FunctionCurveDialog", "FunctionSurfaceDialog", "RotationSurfaceDialog",
                              "ExtrusionSurfaceDialog", "ScrollButtonDialog"})
        if (name == bound) return true;
    return false;
}

// A new modeless form (a tool window that deletes itself when closed); null for another name.
QDialog* MakeModelessForm(const std::string& name, QWidget* parent, FrameGenerator* frames) {
    if (name == TransformMenu::kTranslateForm) return new TranslateForm(parent);
    if (name == TransformMenu::kRotateForm) return new RotateForm(parent);
    if (name == TransformMenu::kScaleForm) return new ScaleForm(parent);
    if (name == TransformMenu::kMirrorForm) return new MirrorForm(parent);
    if (name == "ComputeDialog") return new ComputeForm(parent);
    if (name == "ScrollButtonDialog") return new ScrollButtonForm(parent);
    if (name == ConstructionDialogs::kSpaceCircleForm) return new SpaceCircleForm(parent);
    if (name == ConstructionDialogs::kDivisionPointForm) return new DivisionPointForm(parent);
    if (name == ConstructionDialogs::kFlexiblePointForm) return new FlexiblePointForm(parent);
    if (name == DerivedSurfaceCommands::kSphereForm) return new SphereForm(parent);
    if (name == "AviExportDialog") return new AviExportForm(frames, parent);
    if (name == AnimationCommands::kTranslationForm) return new AnimationForm(AnimationKind::Translation, parent);
    if (name == AnimationCommands::kRotationForm) return new AnimationForm(AnimationKind::Rotation, parent);
    if (name == AnimationCommands::kScalingForm) return new AnimationForm(AnimationKind::Scaling, parent);
    if (name == AnimationCommands::kParameterForm) return new ParameterForm(parent);
    if (name == AnimationCommands::kDynamicPointForm) return new DynamicPointForm(parent);
    if (name == AnimationCommands::kColoringForm) return new ColoringForm(parent);
    if (name == AnimationCommands::kLocusForm) return new LocusForm(parent);
    // The forms below are set up here and not in the returns above. FunctionCurveForm and
    // FunctionSurfaceForm are also made by MakeForm for modal use, where a unique_ptr owns them.
    QDialog* form = nullptr;
    if (name == "FunctionCurveDialog") form = new FunctionCurveForm(parent);
    if (name == "FunctionSurfaceDialog") form = new FunctionSurfaceForm(parent);
    if (name == "RotationSurfaceDialog") form = new RotationSurfaceForm(parent);
    if (name == "ExtrusionSurfaceDialog") form = new ExtrusionSurfaceForm(parent);
    if (!form) return nullptr;
    form->setWindowFlag(Qt::Tool);
    // Set only on the modeless instance: under exec() this attribute would delete the form, and
    // MakeForm's unique_ptr would then delete it a second time.
    form->setAttribute(Qt::WA_DeleteOnClose);
    return form;
}

}  // namespace

UserInterface::Answer QtUserInterface::MsgBox(const std::string& prompt, int style, const std::string& title) {
    // Declared before the box, so it is destroyed after it: the box is already gone when the
    // guard's destructor repaints. The other dialog methods rely on the same order.
    const Question asking(*this);
    QMessageBox box(iconOf(style), QString::fromStdString(title), QString::fromStdString(prompt),
                    buttonsOf(style), parent_);
    // Escape or the close button counts as Cancel where there is one, as No in a Yes/No box, and
    // as OK when OK is the only button.
    switch (box.exec()) {
    case QMessageBox::Cancel: return Cancel;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return Ok;
    }
}

void QtUserInterface::RequestRedraw() {
    if (redraw_) redraw_();
    // During busy work the request is also remembered, so that the outermost EndBusy paints before
    // the wait cursor goes.
    if (!busy_.empty()) paintPending_ = true;
}

void QtUserInterface::BeginBusy() {
    // Pushed before PaintOverClosed is called, because that method does nothing while busy_ is
    // empty.
    busy_.push_back(std::make_unique<BusyCursor>());
    // Nested work only adds its entry. With begin, begin, end, end, the first begin starts the
    // hold and the last end releases it.
    if (busy_.size() > 1) return;
    closed_.Hold(true);
    // A failed paint must not stop the work that is about to run, so a standard exception ends
    // here.
    try {
        PaintOverClosed();
    } catch (const std::exception&) {
        // The window is painted at its next paint.
    }
}

// A call without a matching BeginBusy does nothing. The last entry is removed at the very end,
// after painting, since PaintOverClosed needs a non-empty busy_ and the cursor should stay until
// the result is visible.
void QtUserInterface::EndBusy() {
    if (busy_.empty()) return;
    if (busy_.size() == 1) {
        try {
            // The flag is cleared before painting, so a paint that throws does not leave it set
            // for the next piece of busy work.
            if (std::exchange(paintPending_, false)) {
                PaintOverClosed();
                if (paint_) paint_();
            }
        } catch (const std::exception&) {
            // The canvas draws again at its next paint.
        }
        // Outside the try block, so the hold is released and the entry popped even when painting
        // threw a standard exception.
        closed_.Forget();
        closed_.Hold(false);
    }
    busy_.pop_back();
}

void QtUserInterface::PaintOverClosed() {
    // Outside busy work this returns at once, so a dialog opened then causes no extra painting
    // when its guard ends.
    if (busy_.empty() || !closed_.Uncovered()) return;
    // Comes before the callback, so it has happened even if paintOver_ is unset or throws.
    closed_.Forget();
    if (paintOver_) paintOver_();
}

QtUserInterface::Question::~Question() {
    // Released before the repaint; as a member it would otherwise last until after the
    // destructor's body.
    lifted_.reset();
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        ui_.PaintOverClosed();
    } catch (const std::exception&) {
        // The window is painted at its next paint.
    }
}

std::string QtUserInterface::GetOpenFileName(const std::string& title, const std::string& filter,
                                             const std::string& folder) {
    const Question asking(*this);
    // Folder and result go through ByteNamedFile, while title and filter are converted as UTF-8.
    // Cancelling gives Qt's null string, which takes the same way back as a path.
    return ByteNamedFile::FromQt(QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                                                ByteNamedFile::ToQt(folder), qtFilter(filter)));
}

std::string QtUserInterface::GetSaveFileName(const std::string& title, const std::string& filter,
                                             const std::string& folder) {
    const Question asking(*this);
    // Qt's save dialog itself asks before an existing file is chosen, so a returned name may
    // belong to a file the user agreed to replace.
    return ByteNamedFile::FromQt(QFileDialog::getSaveFileName(parent_, QString::fromStdString(title),
                                                                ByteNamedFile::ToQt(folder), qtFilter(filter)));
}

UserInterface::OpenAnswer QtUserInterface::GetOpenFile(const OpenRequest& request) {
    const Question asking(*this);
    OpenFileForm form(parent_, request);
    return form.Ask();
}

void QtUserInterface::EnableUndoRedo(bool canUndo, bool canRedo) {
    if (undoRedo_) undoRedo_(canUndo, canRedo);
}

// The result depends on the mode: for a modal form true means it was accepted, for a modeless one
// only that its window is now showing. A name without a form in the requested mode gives false.
bool QtUserInterface::ShowDialog(const std::string& name, bool modal) {
    const Question asking(*this);
    // The Text dialog is the text tool's form, here on the text the edit protocol names.
    if (name == "TextDialog") {
        if (!modal) return false;
        TextDialog dialog;
        dialog.Form_Load();
        return TextForm(parent_).Show(dialog);
    }
    if (!modal) return ShowModeless(name);
    // The modal forms are made for each showing, so each opening starts from the document.
    const auto form = MakeForm(name, parent_);
    if (!form) return false;
    return form->exec() == QDialog::Accepted;
}

// One instance per name: shown again while it is open, made anew once it was closed. The graph,
// swept surface and Scroll Button dialogs are bound to the object they edit when made, so a second
// opening closes the first.
bool QtUserInterface::ShowModeless(const std::string& name) {
    // The reference is to the map's own entry, so the assignments below are remembered for the
    // next call. The QPointer turns null by itself when Qt deletes a closed form.
    QPointer<QDialog>& form = modeless_[name];
    if (form && BoundToObject(name)) {
        form->close();
        // Closing a delete-on-close form only schedules its deletion, so the QPointer is still set
        // here. Without this line the test below would find the dying form and show it again.
        form = nullptr;
    }
    if (!form) form = MakeModelessForm(name, parent_, frames_);
    if (!form) return false;
    form->show();
    // Needed for a form that was already open, possibly behind other windows, where show() changes
    // nothing.
    form->raise();
    form->activateWindow();
    return true;
}

void QtUserInterface::DeleteModeless() {
    // Deletes at once instead of waiting for the event loop as close() does. Entries whose form is
    // already gone hold null, which delete accepts.
    for (auto& [name, form] : modeless_) delete form.data();
    modeless_.clear();
}

void QtUserInterface::PlayerPicked(const std::string& id) {
    // Locus is tested before the cast to AnimationKind and returns even if its form is not open,
    // so its value never reaches the switch.
    if (Doc().gAniType == LocusDialog::kAniType) {
        const auto open = modeless_.find(AnimationCommands::kLocusForm);
        if (open != modeless_.end() && open->second)
            if (auto* form = dynamic_cast<LocusForm*>(open->second.data())) form->PlayerPicked(id);
        return;
    }
    const char* name = nullptr;
    switch (static_cast<AnimationKind>(Doc().gAniType)) {
    case AnimationKind::Translation: name = AnimationCommands::kTranslationForm; break;
    case AnimationKind::Rotation: name = AnimationCommands::kRotationForm; break;
    case AnimationKind::Scaling: name = AnimationCommands::kScalingForm; break;
    case AnimationKind::Parameter: name = AnimationCommands::kParameterForm; break;
    case AnimationKind::PointOnPath: name = AnimationCommands::kDynamicPointForm; break;
    case AnimationKind::Colouring: name = AnimationCommands::kColoringForm; break;
    default: return;
    }
    const auto open = modeless_.find(name);
    // A missing entry means the form was never requested, a null one that it has since been
    // closed; the pick is dropped in both cases. Using find avoids adding an entry.
    if (open == modeless_.end() || !open->second) return;
    // One AnimationForm class serves translation, rotation and scaling, so the cast tests the
    // class while the name above has already selected the instance.
    if (auto* form = dynamic_cast<AnimationForm*>(open->second.data())) form->PlayerPicked(id);
    if (auto* form = dynamic_cast<ParameterForm*>(open->second.data())) form->PlayerPicked(id);
}

// The colour is packed with red in the lowest byte, then green, then blue. 0xFF8000 therefore
// opens the picker on red 0, green 128, blue 255.
bool QtUserInterface::ChooseColor(int32_t& colour) {
    const Question asking(*this);
    // Unsigned, so that shifting a negative value brings in no sign bits. The top byte is ignored
    // here and is zero in a newly chosen colour.
    const auto bits = static_cast<uint32_t>(colour);
    const QColor start(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, parent_);
    // Cancelling returns an invalid colour; the caller's value is then left as it was.
    if (!chosen.isValid()) return false;
    colour = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
    return true;
}

bool QtUserInterface::OpenAddress(const std::string& address) {
    // fromUserInput also accepts what people type, such as a host name without a scheme. The
    // result tells whether the desktop took the request, not whether a page loaded.
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}
