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

// Builds the form for a point moving along a path: the logic is made and loaded first, handed to
// the base class, and then shown through the shared time and player rows and two rows from
// BindRow. A Bind click lets the logic pick and puts the resulting text into the box; at OK
// readOwn_ copies both boxes back.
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
    auto* path = BindRow(layout, "Path", "path", "bindPath", logic.path, [&logic] {
        logic.BindPath();
        return logic.path;
    });
    // The path can only come from Bind, while the point's box is not locked here and its text is
    // taken at OK as it stands.
    path->setReadOnly(true);
    auto* point = BindRow(layout, "Dynamic Point", "dynamicPoint", "bindPoint", logic.dynamicPoint, [&logic] {
        logic.BindPoint();
        return logic.dynamicPoint;
    });
    OkCancelRow(layout);
    // Set after OkCancelRow without harm, as the OK handler reads the member only when clicked.
    readOwn_ = [&logic, path, point] {
        logic.path = FormParts::Std(path->text());
        logic.dynamicPoint = FormParts::Std(point->text());
    };
}

QLineEdit* DynamicPointForm::BindRow(QVBoxLayout* layout, const char* caption, const char* box, const char* button,
                                     const std::string& text, const std::function<std::string()>& bind) {
    auto* row = new QHBoxLayout;
    auto* field = FormParts::Text(this, box, text);
    auto* bindButton = NamedButton(this, button, "Bind");
    // bind is captured by copy, because the function object passed in is a temporary that is gone
    // after the call. If it throws, setText is not reached and the box keeps its text.
    connect(bindButton, &QPushButton::clicked, this, [field, bind] {
        Guarded([&] {
            field->setText(QString::fromStdString(bind()));
            return true;
        });
    });
    // The label's name is derived from the box's: "path" gives "pathLabel".
    row->addWidget(NamedLabel(this, (std::string(box) + "Label").c_str(), caption));
    row->addWidget(field, 1);
    row->addWidget(bindButton);
    layout->addLayout(row);
    return field;
}
