// The dynamic point animation form's rows.
#include "window/ui/DynamicPointForm.h"

#include "common/ui/FormParts.h"
#include "window/DynamicPointDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::unique_ptr<AnimationDialog> DynamicPointLogic() {
    auto logic = std::make_unique<DynamicPointDialog>();
    logic->Form_Load();
    return logic;
}

}  // namespace

DynamicPointForm::DynamicPointForm(QWidget* parent) : AnimationForm(DynamicPointLogic(), "Dynamic Point Animation", parent) {
    auto& logic = static_cast<DynamicPointDialog&>(Logic());
    auto* layout = new QVBoxLayout(this);
    TimeRow(layout);
    PlayerRow(layout);
    auto* path = BindRow(layout, "Path", "Text2", "Command5", logic.Text2, [&logic] {
        logic.Command5_Click();
        return logic.Text2;
    });
    path->setReadOnly(true);
    auto* point = BindRow(layout, "Dynamic Point", "Text1", "Command2", logic.Text1, [&logic] {
        logic.Command2_Click();
        return logic.Text1;
    });
    OkCancelRow(layout);
    readOwn_ = [&logic, path, point] {
        logic.Text2 = FormParts::Std(path->text());
        logic.Text1 = FormParts::Std(point->text());
    };
}

QLineEdit* DynamicPointForm::BindRow(QVBoxLayout* layout, const char* caption, const char* box, const char* button,
                                     const std::string& text, const std::function<std::string()>& bind) {
    auto* row = new QHBoxLayout;
    auto* field = FormParts::Text(this, box, text);
    auto* bindButton = NamedButton(this, button, "Bind");
    connect(bindButton, &QPushButton::clicked, this, [field, bind] {
        Guarded([&] {
            field->setText(QString::fromStdString(bind()));
            return true;
        });
    });
    row->addWidget(NamedLabel(this, (std::string("Label") + box).c_str(), caption));
    row->addWidget(field, 1);
    row->addWidget(bindButton);
    layout->addLayout(row);
    return field;
}
