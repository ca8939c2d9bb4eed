// The animation forms' rows, filled from the logic and copied back into it at OK.
#include "window/ui/AnimationForm.h"

#include "common/AppTitle.h"
#include "common/ui/DialogRows.h"
#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"
#include "window/RotationAnimationDialog.h"
#include "window/ScalingAnimationDialog.h"
#include "window/TranslationAnimationDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

using FormParts::Button;
using FormParts::Label;
using FormParts::Guarded;

// A caption and its box in one row.
QLineEdit* Field(QWidget* parent, QVBoxLayout* layout, const char* label, const char* caption, const char* name,
                 const std::string& text) {
    auto* row = new QHBoxLayout;
    auto* box = FormParts::Text(parent, name, text);
    row->addWidget(Label(parent, label, caption));
    row->addWidget(box, 1);
    layout->addLayout(row);
    return box;
}

// The default takes in Translation and any other kind, matching the last else in the constructor.
const char* CaptionOf(AnimationKind kind) {
    switch (kind) {
    case AnimationKind::Rotation: return "Rotation Animation";
    case AnimationKind::Scaling: return "Scaling Animation";
    default: return "Translation Animation";
    }
}

}  // namespace

// The order of the calls is both the order of the rows on screen and a requirement: the kind's own
// rows create logic_, which the time, player, centre and object rows then read.
AnimationForm::AnimationForm(AnimationKind kind, QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QString::fromUtf8(CaptionOf(kind)));
    // Qt deletes the form once it is closed, so it must be created with new, and pointers to it
    // end there.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    if (kind == AnimationKind::Rotation) RotationRows(layout);
    else if (kind == AnimationKind::Scaling) ScalingRows(layout);
    else TranslationRows(layout);
    TimeRow(layout);
    PlayerRow(layout);
    if (kind == AnimationKind::Rotation) CentreRow(layout);
    ObjectsRow(layout);
    OkCancelRow(layout);
    // Has to follow ObjectsRow, which sets list_; before that ShowList does nothing.
    ShowList();
}

// Makes no layout and no rows: the subclass builds them in its own constructor, where logic_ is
// already set and the row methods can be used.
AnimationForm::AnimationForm(std::unique_ptr<AnimationDialog> logic, const char* caption, QWidget* parent)
    : QDialog(parent, Qt::Tool), logic_(std::move(logic)) {
    setWindowTitle(QString::fromUtf8(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

QPushButton* AnimationForm::NamedButton(QWidget* parent, const char* name, const char* caption) {
    return Button(parent, name, caption);
}

QLabel* AnimationForm::NamedLabel(QWidget* parent, const char* name, const char* caption) {
    return Label(parent, name, caption);
}

// The leading :: reaches the function from FormParts; without it the name would find this member
// again and call itself without end.
bool AnimationForm::Guarded(const std::function<bool()>& work) { return ::Guarded(work); }

void AnimationForm::TranslationRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<TranslationAnimationDialog>();
    // Form_Load comes before the rows, as the boxes take their first text from the logic's fields.
    logic->Form_Load();
    auto* dx = Field(this, layout, "dxLabel", "Dx", "dx", logic->dx);
    auto* dy = Field(this, layout, "dyLabel", "Dy", "dy", logic->dy);
    auto* dz = Field(this, layout, "dzLabel", "Dz", "dz", logic->dz);
    // A plain pointer for the lambda, taken before the move. Moving the unique_ptr changes the
    // owner and not the object's address, so it stays valid as long as the form keeps logic_.
    auto* own = logic.get();
    readOwn_ = [own, dx, dy, dz] {
        own->dx = FormParts::Std(dx->text());
        own->dy = FormParts::Std(dy->text());
        own->dz = FormParts::Std(dz->text());
    };
    logic_ = std::move(logic);
}

void AnimationForm::RotationRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<RotationAnimationDialog>();
    logic->Form_Load();
    auto* angle = Field(this, layout, "angleLabel", "Angle", "angle", logic->angle);
    auto* own = logic.get();
    readOwn_ = [this, own, angle] {
        own->angle = FormParts::Std(angle->text());
        // The centre box does not exist yet when this lambda is made, since CentreRow runs later;
        // it is therefore looked up by name when the lambda runs.
        if (auto* centre = findChild<QLineEdit*>("centre")) own->centre = FormParts::Std(centre->text());
    };
    logic_ = std::move(logic);
}

void AnimationForm::ScalingRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<ScalingAnimationDialog>();
    logic->Form_Load();
    auto* row = new QHBoxLayout;
    auto* scale = FormParts::Text(this, "scale", logic->scale);
    row->addWidget(Label(this, "scaleLabel", "Scale"));
    row->addWidget(scale, 1);
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the 0 of "0~1" would become part of the escape.
    row->addWidget(Label(this, "scaleHint", "(Zoom In\xEF\xBC\x9A" "0~1; Zoom Out >1)"));
    layout->addLayout(row);
    auto* own = logic.get();
    readOwn_ = [own, scale] { own->scale = FormParts::Std(scale->text()); };
    logic_ = std::move(logic);
}

void AnimationForm::CentreRow(QVBoxLayout* layout) {
    // The cast holds only because the constructor calls this for the Rotation kind alone, after
    // RotationRows has put that very type into logic_.
    auto* rotation = static_cast<RotationAnimationDialog*>(logic_.get());
    auto* row = new QHBoxLayout;
    auto* centre = FormParts::Text(this, "centre", rotation->centre);
    centre->setReadOnly(true);
    auto* bind = Button(this, "bindCentre", "Bind");
    connect(bind, &QPushButton::clicked, this, [rotation, centre] {
        Guarded([&] {
            // The box is set after the binding, so if BindCentre throws, the old text stays.
            rotation->BindCentre();
            centre->setText(QString::fromStdString(rotation->centre));
            return true;
        });
    });
    row->addWidget(Label(this, "centreLabel", "Center"));
    row->addWidget(centre, 1);
    row->addWidget(bind);
    layout->addLayout(row);
}

void AnimationForm::TimeRow(QVBoxLayout* layout) {
    const auto boxes = DialogRows::TimeRow(this, layout, "Time Control: From", logic_->timeFrom, logic_->timeTo);
    // Kept because the times are read from these boxes only at OK.
    from_ = boxes.from;
    to_ = boxes.to;
}

void AnimationForm::PlayerRow(QVBoxLayout* layout) {
    player_ = DialogRows::PlayerRow(this, layout, logic_->player, [this] {
        logic_->CreatePlayer();
        return logic_->player;
    });
}

void AnimationForm::ObjectsRow(QVBoxLayout* layout) {
    list_ = DialogRows::ObjectsRow(this, layout, "bindObjects", "Bind", [this] {
        // Binding changes the logic's objects, so the list is filled again from them.
        logic_->BindObjects();
        ShowList();
    });
}

void AnimationForm::OkCancelRow(QVBoxLayout* layout) {
    DialogRows::OkCancelRow(this, layout, [this] {
        // A form without boxes of its own, such as ColoringForm, leaves readOwn_ empty, and
        // calling an empty std::function throws. The function is looked up at the click, so it may
        // be set after this row is made.
        if (readOwn_) readOwn_();
        logic_->timeFrom = FormParts::Std(from_->text());
        logic_->timeTo = FormParts::Std(to_->text());
        logic_->player = FormParts::Std(player_->text());
        // Comes last, so that Ok works on the texts as they stand in the boxes now.
        return logic_->Ok();
    });
}

void AnimationForm::ShowList() {
    // Stays null in a form that never calls ObjectsRow, such as DynamicPointForm.
    if (!list_) return;
    DialogRows::ShowIDs(list_, logic_->objects);
    // Selects the first object, so a filled list has a current row.
    if (list_->count() > 0) list_->setCurrentRow(0);
}

// Sets the box as well as the logic, since OK copies the box back and would otherwise overwrite
// the picked ID with the old text. Needs PlayerRow to have run.
void AnimationForm::PlayerPicked(const std::string& id) {
    logic_->player = id;
    player_->setText(QString::fromStdString(id));
}

// Escape ends up here too, as QDialog maps it to reject(). The logic's Cancel runs first, while
// the form that owns it is still open.
void AnimationForm::reject() {
    logic_->Cancel();
    QDialog::reject();
}
