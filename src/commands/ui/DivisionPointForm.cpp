// The epitaxial/interpolated point form's widgets: the kind, the distance frame and the frame of
// the parents, each a group of two options.
#include "commands/ui/DivisionPointForm.h"

#include "common/ui/FormParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup* Group(QWidget* parent, QRadioButton* first, QRadioButton* second) {
    auto* group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
    return group;
}

}  // namespace

DivisionPointForm::DivisionPointForm(QWidget* parent)
    : ConstructionForm(parent, DivisionPointDialog::kCaption, true) {
    auto* layout = new QVBoxLayout(this);
    auto* epitaxial = FormParts::Option(this, "Option5", "Epitaxial Point", logic_.Option5);
    auto* interpolated = FormParts::Option(this, "Option6", "Interpolated Point", logic_.Option6);
    Group(this, epitaxial, interpolated);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(epitaxial);
    kindRow->addWidget(interpolated);
    layout->addLayout(kindRow);

    auto* distance = new QGroupBox(QStringLiteral("Distance"), this);
    distance->setObjectName("Frame1");
    auto* distanceLayout = new QVBoxLayout(distance);
    auto* absolute = FormParts::Option(distance, "Option1", "Absolute Distance", logic_.Option1);
    auto* related = FormParts::Option(distance, "Option2", "Related Distance", logic_.Option2);
    Group(distance, absolute, related);
    auto* text1 = FormParts::Text(distance, "Text1", logic_.Text1);
    auto* text2 = FormParts::Text(distance, "Text2", logic_.Text2);
    auto* lengthLabel = new QLabel(QStringLiteral("* Line Length"), distance);
    lengthLabel->setObjectName("Label2");
    auto* absoluteRow = new QHBoxLayout;
    absoluteRow->addWidget(absolute);
    absoluteRow->addWidget(text1, 1);
    auto* relatedRow = new QHBoxLayout;
    relatedRow->addWidget(related);
    relatedRow->addWidget(text2, 1);
    relatedRow->addWidget(lengthLabel);
    distanceLayout->addLayout(absoluteRow);
    distanceLayout->addLayout(relatedRow);
    layout->addWidget(distance);

    auto* parents = new QGroupBox(QStringLiteral("Select Objects"), this);
    parents->setObjectName("Frame2");
    auto* parentsLayout = new QVBoxLayout(parents);
    auto* twoPoints = FormParts::Option(parents, "Option3", "Select 2 Points", logic_.Option3);
    auto* segment = FormParts::Option(parents, "Option4", "Select a Segment", logic_.Option4);
    Group(parents, twoPoints, segment);
    auto* text3 = FormParts::Text(parents, "Text3", logic_.Text3);
    auto* text4 = FormParts::Text(parents, "Text4", logic_.Text4);
    auto* text5 = FormParts::Text(parents, "Text5", logic_.Text5);
    const auto fill = [this](QLineEdit* box, void (DivisionPointDialog::*select)(), std::string DivisionPointDialog::*field) {
        return [this, box, select, field] {
            (logic_.*field) = FormParts::Std(box->text());
            (logic_.*select)();
            box->setText(QString::fromStdString(logic_.*field));
        };
    };
    auto* start = Button("Command1", "Start Point", fill(text3, &DivisionPointDialog::Command1_Click, &DivisionPointDialog::Text3));
    auto* end = Button("Command2", "End Point", fill(text4, &DivisionPointDialog::Command2_Click, &DivisionPointDialog::Text4));
    auto* line = Button("Command3", "Select", fill(text5, &DivisionPointDialog::Command3_Click, &DivisionPointDialog::Text5));
    parentsLayout->addWidget(twoPoints);
    for (auto [button, box] : {std::pair{start, text3}, {end, text4}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(box, 1);
        parentsLayout->addLayout(row);
    }
    parentsLayout->addWidget(segment);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(line);
    lineRow->addWidget(text5, 1);
    parentsLayout->addLayout(lineRow);
    layout->addWidget(parents);

    layout->addLayout(OkCancel("Command4", "Command5", [=, this] {
        logic_.Option5 = epitaxial->isChecked();
        logic_.Option6 = interpolated->isChecked();
        logic_.Option1 = absolute->isChecked();
        logic_.Option2 = related->isChecked();
        logic_.Option3 = twoPoints->isChecked();
        logic_.Option4 = segment->isChecked();
        logic_.Text1 = FormParts::Std(text1->text());
        logic_.Text2 = FormParts::Std(text2->text());
        logic_.Text3 = FormParts::Std(text3->text());
        logic_.Text4 = FormParts::Std(text4->text());
        logic_.Text5 = FormParts::Std(text5->text());
        return logic_.Command4_Click();
    }));
}
