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

// Builds the form from the logic's initial values and keeps the two in step only at clicks. Select
// buttons pass one field through the logic and back into its box; OK copies every option and text
// into the logic before running it. Between clicks the logic may hold older values than the
// widgets show. Each pair of options gets its own button group, so choosing in one pair leaves the
// other pairs alone.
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
    auto* epitaxial = FormParts::Option(this, "epitaxial", "Epitaxial Point", logic_.epitaxial);
    auto* interpolated = FormParts::Option(this, "interpolated", "Interpolated Point", logic_.interpolated);
    Group(this, epitaxial, interpolated);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(epitaxial);
    kindRow->addWidget(interpolated);
    layout->addLayout(kindRow);

    auto* distance = new QGroupBox(QStringLiteral("Distance"), this);
    distance->setObjectName("distanceFrame");
    auto* distanceLayout = new QVBoxLayout(distance);
    auto* absolute = FormParts::Option(distance, "absoluteDistance", "Absolute Distance", logic_.absoluteDistance);
    auto* related = FormParts::Option(distance, "relativeDistance", "Related Distance", logic_.relativeDistance);
    Group(distance, absolute, related);
    // Both boxes are filled and read back whichever distance option is chosen; the choice reaches
    // the logic only through its two flags.
    auto* distanceBox = FormParts::Text(distance, "distance", logic_.distance);
    auto* factorBox = FormParts::Text(distance, "lengthFactor", logic_.lengthFactor);
    auto* lengthLabel = new QLabel(QStringLiteral("* Line Length"), distance);
    lengthLabel->setObjectName("lengthLabel");
    auto* absoluteRow = new QHBoxLayout;
    absoluteRow->addWidget(absolute);
    absoluteRow->addWidget(distanceBox, 1);
    auto* relatedRow = new QHBoxLayout;
    relatedRow->addWidget(related);
    relatedRow->addWidget(factorBox, 1);
    relatedRow->addWidget(lengthLabel);
    distanceLayout->addLayout(absoluteRow);
    distanceLayout->addLayout(relatedRow);
    layout->addWidget(distance);

    auto* parents = new QGroupBox(QStringLiteral("Select Objects"), this);
    parents->setObjectName("parentsFrame");
    auto* parentsLayout = new QVBoxLayout(parents);
    auto* twoPoints = FormParts::Option(parents, "fromTwoPoints", "Select 2 Points", logic_.fromTwoPoints);
    auto* segment = FormParts::Option(parents, "fromSegment", "Select a Segment", logic_.fromSegment);
    Group(parents, twoPoints, segment);
    auto* startBox = FormParts::Text(parents, "startPoint", logic_.startPoint);
    auto* endBox = FormParts::Text(parents, "endPoint", logic_.endPoint);
    auto* lineBox = FormParts::Text(parents, "segmentLine", logic_.segmentLine);
    // Makes the click handler for one Select button from a box, the logic method to run and the
    // field that method works on. The pointers to members let three buttons share the code: for
    // Start Point these are startBox, SelectStart and startPoint. The box's text goes into the
    // field first, so the method starts from what the user sees, and a field it leaves alone keeps
    // the typed text. The handler captures by value because it outlives this constructor.
    const auto fill = [this](QLineEdit* box, void (DivisionPointDialog::*select)(), std::string DivisionPointDialog::*field) {
        return [this, box, select, field] {
            (logic_.*field) = FormParts::Std(box->text());
            (logic_.*select)();
            box->setText(QString::fromStdString(logic_.*field));
        };
    };
    // The buttons start as children of the form and move into the group box when their rows are
    // added to its layout.
    auto* start = Button("selectStart", "Start Point",
                         fill(startBox, &DivisionPointDialog::SelectStart, &DivisionPointDialog::startPoint));
    auto* end =
        Button("selectEnd", "End Point", fill(endBox, &DivisionPointDialog::SelectEnd, &DivisionPointDialog::endPoint));
    auto* line = Button("selectLine", "Select",
                        fill(lineBox, &DivisionPointDialog::SelectLine, &DivisionPointDialog::segmentLine));
    parentsLayout->addWidget(twoPoints);
    // One row for each button and box, start above end. The first entry spells out the pair type,
    // which the second relies on.
    for (auto [button, box] : {std::pair{start, startBox}, {end, endBox}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(box, 1);
        parentsLayout->addLayout(row);
    }
    parentsLayout->addWidget(segment);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(line);
    lineRow->addWidget(lineBox, 1);
    parentsLayout->addLayout(lineRow);
    layout->addWidget(parents);

    // The copied locals are pointers to widgets the form owns, so they stay valid after the
    // constructor returns, as long as the form lives.
    layout->addLayout(OkCancel("ok", "cancel", [=, this] {
        // The logic keeps a flag for each option, so both buttons of a pair are read. Choosing
        // Interpolated Point stores epitaxial as false and interpolated as true.
        logic_.epitaxial = epitaxial->isChecked();
        logic_.interpolated = interpolated->isChecked();
        logic_.absoluteDistance = absolute->isChecked();
        logic_.relativeDistance = related->isChecked();
        logic_.fromTwoPoints = twoPoints->isChecked();
        logic_.fromSegment = segment->isChecked();
        logic_.distance = FormParts::Std(distanceBox->text());
        logic_.lengthFactor = FormParts::Std(factorBox->text());
        logic_.startPoint = FormParts::Std(startBox->text());
        logic_.endPoint = FormParts::Std(endBox->text());
        logic_.segmentLine = FormParts::Std(lineBox->text());
        // Must come last, since the logic sees only its own fields; its result decides whether the
        // form closes.
        return logic_.Ok();
    }));
}
