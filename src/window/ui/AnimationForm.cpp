// The animation forms' rows, filled from the logic and copied back into it at OK.
#include "window/ui/AnimationForm.h"

#include "common/AppTitle.h"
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

const char* CaptionOf(AnimationKind kind) {
    switch (kind) {
    case AnimationKind::Rotation: return "Rotation Animation";
    case AnimationKind::Scaling: return "Scaling Animation";
    default: return "Translation Animation";
    }
}

}  // namespace

AnimationForm::AnimationForm(AnimationKind kind, QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QString::fromUtf8(CaptionOf(kind)));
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
    ShowList();
}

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

bool AnimationForm::Guarded(const std::function<bool()>& work) { return ::Guarded(work); }

void AnimationForm::TranslationRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<TranslationAnimationDialog>();
    logic->Form_Load();
    auto* dx = Field(this, layout, "Label1", "Dx", "Text1", logic->Text1);
    auto* dy = Field(this, layout, "Label2", "Dy", "Text2", logic->Text2);
    auto* dz = Field(this, layout, "Label3", "Dz", "Text3", logic->Text3);
    auto* own = logic.get();
    readOwn_ = [own, dx, dy, dz] {
        own->Text1 = FormParts::Std(dx->text());
        own->Text2 = FormParts::Std(dy->text());
        own->Text3 = FormParts::Std(dz->text());
    };
    logic_ = std::move(logic);
}

void AnimationForm::RotationRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<RotationAnimationDialog>();
    logic->Form_Load();
    auto* angle = Field(this, layout, "Label1", "Angle", "Text1", logic->Text1);
    auto* own = logic.get();
    readOwn_ = [this, own, angle] {
        own->Text1 = FormParts::Std(angle->text());
        if (auto* centre = findChild<QLineEdit*>("Text2")) own->Text2 = FormParts::Std(centre->text());
    };
    logic_ = std::move(logic);
}

void AnimationForm::ScalingRows(QVBoxLayout* layout) {
    auto logic = std::make_unique<ScalingAnimationDialog>();
    logic->Form_Load();
    auto* row = new QHBoxLayout;
    auto* scale = FormParts::Text(this, "Text1", logic->Text1);
    row->addWidget(Label(this, "Label1", "Scale"));
    row->addWidget(scale, 1);
    row->addWidget(Label(this, "Label3", "(Zoom In\xEF\xBC\x9A" "0~1; Zoom Out >1)"));
    layout->addLayout(row);
    auto* own = logic.get();
    readOwn_ = [own, scale] { own->Text1 = FormParts::Std(scale->text()); };
    logic_ = std::move(logic);
}

void AnimationForm::CentreRow(QVBoxLayout* layout) {
    auto* rotation = static_cast<RotationAnimationDialog*>(logic_.get());
    auto* row = new QHBoxLayout;
    auto* centre = FormParts::Text(this, "Text2", rotation->Text2);
    centre->setReadOnly(true);
    auto* bind = Button(this, "Command5", "Bind");
    connect(bind, &QPushButton::clicked, this, [rotation, centre] {
        Guarded([&] {
            rotation->Command5_Click();
            centre->setText(QString::fromStdString(rotation->Text2));
            return true;
        });
    });
    row->addWidget(Label(this, "Label5", "Center"));
    row->addWidget(centre, 1);
    row->addWidget(bind);
    layout->addLayout(row);
}

void AnimationForm::TimeRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    from_ = FormParts::Text(this, "Text4", logic_->Text4);
    to_ = FormParts::Text(this, "Text5", logic_->Text5);
    row->addWidget(Label(this, "Label4", "Time Control: From"));
    row->addWidget(from_, 1);
    row->addWidget(Label(this, "Label6", "To"));
    row->addWidget(to_, 1);
    row->addWidget(Label(this, "Label7", "(0~1)"));
    layout->addLayout(row);
}

void AnimationForm::PlayerRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    player_ = FormParts::Text(this, "Text6", logic_->Text6);
    player_->setReadOnly(true);
    auto* create = Button(this, "Command1", "Create");
    connect(create, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_->Command1_Click();
            player_->setText(QString::fromStdString(logic_->Text6));
            return true;
        });
    });
    row->addWidget(Label(this, "Label8", "Player"));
    row->addWidget(player_, 1);
    row->addWidget(create);
    layout->addLayout(row);
}

void AnimationForm::ObjectsRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    auto* bind = Button(this, "Command2", "Bind");
    connect(bind, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_->Command2_Click();
            ShowList();
            return true;
        });
    });
    row->addWidget(Label(this, "Label9", "Objects"));
    row->addWidget(list_, 1);
    row->addWidget(bind, 0, Qt::AlignTop);
    layout->addLayout(row);
}

void AnimationForm::OkCancelRow(QVBoxLayout* layout) {
    auto* ok = Button(this, "Command3", "OK");
    ok->setDefault(true);
    auto* cancel = Button(this, "Command4", "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &AnimationForm::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

void AnimationForm::ShowList() {
    if (!list_) return;
    list_->clear();
    for (const std::string& id : logic_->List1) list_->addItem(QString::fromStdString(id));
    if (list_->count() > 0) list_->setCurrentRow(0);
}

void AnimationForm::PlayerPicked(const std::string& id) {
    logic_->Text6 = id;
    player_->setText(QString::fromStdString(id));
}

void AnimationForm::Ok() {
    const bool closes = Guarded([this] {
        if (readOwn_) readOwn_();
        logic_->Text4 = FormParts::Std(from_->text());
        logic_->Text5 = FormParts::Std(to_->text());
        logic_->Text6 = FormParts::Std(player_->text());
        return logic_->Command3_Click();
    });
    if (closes) accept();
}

void AnimationForm::reject() {
    logic_->Command4_Click();
    QDialog::reject();
}
