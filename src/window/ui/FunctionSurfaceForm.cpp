// The 3D function graph dialog's widgets over its logic.
#include "window/ui/FunctionSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;
using Row = FunctionSurfaceDialog::Row;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Write runs after every step, and setting a text moves the cursor and clears the undo history.
// Boxes whose text has not changed are therefore left untouched.
void SetText(QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text)) box->setText(Q(text));
}

// Makes a list show the given entries and index. The entries are compared with those on display
// first, so the list is rebuilt only when they differ.
void SetEntries(QComboBox* list, const std::vector<std::string>& entries, int index) {
    // Keeps the list from sending signals until the function returns, so neither the refill nor
    // the new index is announced as a change.
    const QSignalBlocker quiet(list);
    QStringList texts;
    for (const std::string& e : entries) texts << Q(e);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown != texts) {
        list->clear();
        list->addItems(texts);
    }
    // Runs also when the entries were the same, because the index alone may have changed. An index
    // of -1 leaves nothing selected.
    list->setCurrentIndex(index);
}

// A colour box: a flat button filled with the colour (&HBBGGRR).
QPushButton* ColourBox(QWidget* parent, const char* name) {
    auto* box = new QPushButton(parent);
    box->setObjectName(name);
    box->setFixedSize(41, 17);
    return box;
}

// Red is in the lowest byte and blue in the third, the reverse of the usual web order. For
// 0x00FF8000 the parts are red 0x00, green 0x80 and blue 0xFF, so the style sheet gets "#0080ff".
// The top byte is ignored.
void ShowColour(QPushButton* box, int32_t colour) {
    const auto bits = static_cast<uint32_t>(colour);
    const QColor shown(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(shown.name()));
}

// One group of options whose ids are the values chosen.
QButtonGroup* Options(QWidget* parent, QBoxLayout* layout,
                      const std::vector<std::tuple<const char*, const char*, int>>& options) {
    // The group is not a widget and takes no space. It makes the options exclusive and ties each
    // to its id, while parent owns it and layout places the buttons.
    auto* group = new QButtonGroup(parent);
    for (const auto& [name, caption, id] : options) {
        auto* option = Option(parent, name, caption, false);
        // The ids are given explicitly, so checkedId() returns the value to store and Choose can
        // find the button for it. Until one is chosen, checkedId() is -1.
        group->addButton(option, id);
        layout->addWidget(option);
    }
    return group;
}

// An id that no button has is ignored and the present choice stays. This covers -1, which a reader
// stores when its group has nothing checked.
void Choose(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

}  // namespace

// Each tab builder adds callbacks to readers_, which copy widgets into logic_, and to writers_,
// which copy logic_ back into widgets. Actions that change the logic go through Run, which uses
// both, so the widgets need not know about each other.
FunctionSurfaceForm::FunctionSurfaceForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("3D Function Graph Properties"));
    // Must come before the tab builders, because they take lists, captions and first values from
    // logic_.
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    tabs->setUsesScrollButtons(false);
    tabs->addTab(FunctionTab(), QStringLiteral("Function"));
    tabs->addTab(ColourTab(), QStringLiteral("Color"));
    tabs->addTab(MaterialTab(), QStringLiteral("Material"));
    tabs->addTab(AppearanceTab(), QStringLiteral("Appearance"));
    tabs->addTab(SpecialTab(), QStringLiteral("Special Graph"));
    tabs->addTab(PartialTab(), QStringLiteral("Partial Derivative"));
    // One builder makes both tabs. The flag picks the tangent fields here and the normal fields in
    // the next call.
    tabs->addTab(PositionTab(true), QStringLiteral("Tangent"));
    tabs->addTab(PositionTab(false), QStringLiteral("Normal"));
    tabs->addTab(TextureTab(), QStringLiteral("Texture"));
    tabs->addTab(TransparencyTab(), QStringLiteral("Transparency"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [this] {
        // Ok works on logic_ alone, so everything on screen has to be copied there first.
        Read();
        const bool closes = logic_.Ok();
        // The cleaned texts stay in the fields of a dialog left open.
        if (!closes) Write();
        return closes;
    }));
    // Completes the widgets. The option groups, colour boxes, material row and slider are built
    // without their loaded values and get them from the writers here.
    Write();
}

// The callbacks run in the order the tabs were built. Widgets that are hidden or disabled are read
// too.
void FunctionSurfaceForm::Read() {
    for (const auto& read : readers_) read();
}

void FunctionSurfaceForm::Write() {
    for (const auto& write : writers_) write();
}

// Wraps a step that changes logic_. Reading first saves what the user has typed but not confirmed.
// Without it, the Write at the end would replace that with older values. For example, a new
// minimum typed just before another form is chosen reaches logic_ before ChooseForm runs.
void FunctionSurfaceForm::Run(const std::function<void()>& step) {
    Read();
    step();
    Write();
}

QWidget* FunctionSurfaceForm::FunctionTab() {
    auto* tab = new QWidget;
    auto* name = Text(tab, "graphName", logic_.graphName);
    auto* graphType = List(tab, "graphType", FunctionSurfaceDialog::GraphTypes(), logic_.graphTypeIndex);
    auto* form = List(tab, "form", logic_.formEntries, logic_.formIndex);
    auto* coordinate = List(tab, "coordinate", FunctionSurfaceDialog::Coordinates(), logic_.coordinateIndex);
    // Two label and field pairs share each grid row, with labels in columns 0 and 2 and fields in
    // columns 1 and 3.
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Name"), tab), 0, 0);
    top->addWidget(name, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Graph Type"), tab), 0, 2);
    top->addWidget(graphType, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Form"), tab), 1, 0);
    top->addWidget(form, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Coordinate"), tab), 1, 2);
    top->addWidget(coordinate, 1, 3);

    // A label and its field, shown, hidden and captioned together from the logic's row.
    const auto field = [this](QWidget* parent, const char* labelName, const char* textName, Row& row,
                              std::string& text) {
        // The label and box start from the row and text in logic_, and the two callbacks below
        // keep them linked to it.
        auto* label = new QLabel(Q(row.caption), parent);
        label->setObjectName(labelName);
        auto* box = Text(parent, textName, text);
        label->setBuddy(box);
        // Capturing text by reference refers to the string in logic_ itself, not to the parameter,
        // so it stays valid after this helper returns. The same goes for row and text in the
        // writer.
        readers_.push_back([box, &text] { text = Std(box->text()); });
        writers_.push_back([label, box, &row, &text] {
            label->setText(Q(row.caption));
            label->setVisible(row.shown);
            box->setVisible(row.shown);
            // The text is written even when the row is hidden, so it is up to date when the row
            // appears again.
            SetText(box, text);
        });
        return std::pair{label, box};
    };
    auto* function = new QGroupBox(QStringLiteral("Function"), tab);
    function->setObjectName("functionFrame");
    auto* expressions = new QFormLayout(function);
    // The table ties each pair of object names to its caption row and text in logic_. The loop
    // below can then build all three lines with the same helper.
    const std::tuple<const char*, const char*, Row*, std::string*> rows[] = {
        {"firstExpressionLabel", "firstExpression", &logic_.firstExpressionLabel, &logic_.firstExpression},
        {"secondExpressionLabel", "secondExpression", &logic_.secondExpressionLabel, &logic_.secondExpression},
        {"thirdExpressionLabel", "thirdExpression", &logic_.thirdExpressionLabel, &logic_.thirdExpression}};
    for (const auto& [labelName, textName, row, text] : rows) {
        const auto [label, box] = field(function, labelName, textName, *row, *text);
        expressions->addRow(label, box);
    }
    auto* domain = new QGroupBox(QStringLiteral("Domain of Variables"), tab);
    domain->setObjectName("domainFrame");
    auto* grid = new QGridLayout(domain);
    // The first index is the variable, u, v or w, and the second is the minimum, maximum or step
    // count. A cell's place in the table is also its place in the grid.
    const std::tuple<const char*, const char*, Row*, std::string*> cells[3][3] = {
        {{"minULabel", "minU", &logic_.minULabel, &logic_.minU},
         {"maxULabel", "maxU", &logic_.maxULabel, &logic_.maxU},
         {"stepsULabel", "stepsU", &logic_.stepsULabel, &logic_.stepsU}},
        {{"minVLabel", "minV", &logic_.minVLabel, &logic_.minV},
         {"maxVLabel", "maxV", &logic_.maxVLabel, &logic_.maxV},
         {"stepsVLabel", "stepsV", &logic_.stepsVLabel, &logic_.stepsV}},
        {{"minWLabel", "minW", &logic_.minWLabel, &logic_.minW},
         {"maxWLabel", "maxW", &logic_.maxWLabel, &logic_.maxW},
         {"stepsWLabel", "stepsW", &logic_.stepsWLabel, &logic_.stepsW}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& [labelName, textName, row, text] = cells[r][c];
            const auto [label, box] = field(domain, labelName, textName, *row, *text);
            // Column 2 holds the step counts, so the tip goes to the steps of u and v. The w row,
            // r = 2, gets none.
            if (r < 2 && c == 2) {
                const QString tip = QStringLiteral("Recommended Value: 30 - 60");
                label->setToolTip(tip);
                box->setToolTip(tip);
            }
            // Each cell takes two grid columns. For c = 1 the label is in column 2 and the box in
            // column 3.
            grid->addWidget(label, r, 2 * c);
            grid->addWidget(box, r, 2 * c + 1);
        }
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(function);
    layout->addWidget(domain);
    layout->addStretch();

    // The readers leave these three lists out, so a new choice reaches logic_ through the index
    // handed to the step. The Write inside Run then sets the lists to whatever the logic settled
    // on.
    connect(coordinate, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseCoordinate(i); }); });
    connect(graphType, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseGraphType(i); }); });
    connect(form, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseForm(i); }); });
    readers_.push_back([=, this] { logic_.graphName = Std(name->text()); });
    writers_.push_back([=, this] {
        SetText(name, logic_.graphName);
        SetEntries(coordinate, FunctionSurfaceDialog::Coordinates(), logic_.coordinateIndex);
        SetEntries(graphType, FunctionSurfaceDialog::GraphTypes(), logic_.graphTypeIndex);
        // The forms on offer come from logic_.formEntries, not from a fixed list, so they are
        // compared and, if changed, replaced on each Write.
        SetEntries(form, logic_.formEntries, logic_.formIndex);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::ColourTab() {
    using Fill = FunctionSurfaceDialog::Fill;
    using Box = FunctionSurfaceDialog::Box;
    auto* tab = new QWidget;
    auto* options = new QVBoxLayout;
    // The ids are the Fill values themselves, which is what lets the reader cast checkedId() back
    // to Fill.
    auto* fills = Options(tab, options,
                          {{"leftToRightFill", "Gradient from left to right", int(Fill::LeftToRight)},
                           {"frontToBackFill", "Gradient from front to back", int(Fill::FrontToBack)},
                           {"topToBottomFill", "Gradient from top to bottom", int(Fill::TopToBottom)},
                           {"singleFill", "Single", int(Fill::Single)},
                           {"colourMapFill", "Colormap", int(Fill::ColourMap)}});
    auto* single = ColourBox(tab, "singleColourBox");
    auto* maps = List(tab, "colourMap", FunctionSurfaceDialog::ColourMaps(), logic_.colourMapIndex);
    auto* grid = new QGridLayout;
    // The five options span rows 0 to 4 of the grid. The single colour box in row 3 and the map
    // list in row 4 stand beside "Single" and "Colormap", the fourth and fifth options. Reordering
    // the options would break that match.
    grid->addLayout(options, 0, 0, 5, 1);
    grid->addWidget(single, 3, 1);
    grid->addWidget(maps, 4, 1);
    auto* first = ColourBox(tab, "firstColourBox");
    auto* second = ColourBox(tab, "secondColourBox");
    auto* colours = new QFormLayout;
    colours->addRow(QStringLiteral("First color"), first);
    colours->addRow(QStringLiteral("Second color"), second);
    // The two gradient colours span rows 0 to 2, beside the three gradient options.
    grid->addLayout(colours, 0, 2, 3, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addStretch();
    // Each button takes its own copy of which, so the click still knows its colour after the loop
    // has ended. Going through Run makes the writer repaint the boxes after the pick.
    for (auto [box, which] : {std::pair{first, Box::First}, {second, Box::Second}, {single, Box::Single}})
        connect(box, &QPushButton::clicked, this, [this, which] { Run([this, which] { logic_.PickColour(which); }); });
    readers_.push_back([=, this] {
        // With no option checked the id is -1, which is no Fill value, so the stored fill is kept.
        if (fills->checkedId() >= 0) logic_.fill = static_cast<Fill>(fills->checkedId());
        logic_.colourMapIndex = maps->currentIndex();
    });
    writers_.push_back([=, this] {
        // Single is left out on purpose of this loop's flag: it stays selectable when
        // gradientsEnabled is false.
        for (Fill f : {Fill::LeftToRight, Fill::TopToBottom, Fill::FrontToBack, Fill::ColourMap})
            fills->button(int(f))->setEnabled(logic_.gradientsEnabled);
        Choose(fills, int(logic_.fill));
        maps->setCurrentIndex(logic_.colourMapIndex);
        ShowColour(first, logic_.firstColourBox);
        ShowColour(second, logic_.secondColourBox);
        ShowColour(single, logic_.singleColourBox);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::MaterialTab() {
    auto* tab = new QWidget;
    auto* list = new QListWidget(tab);
    list->setObjectName("material");
    for (const std::string& m : FunctionSurfaceDialog::Materials()) list->addItem(Q(m));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Select a material type"), tab));
    layout->addWidget(list);
    // Runs on every Read, so ChooseMaterial is called again with the same row before each step and
    // before OK, not just when the user picks another material. Without a current row, -1, it is
    // not called.
    readers_.push_back([=, this] {
        if (list->currentRow() >= 0) logic_.ChooseMaterial(list->currentRow());
    });
    writers_.push_back([=, this] { list->setCurrentRow(logic_.materialIndex); });
    return tab;
}

QWidget* FunctionSurfaceForm::AppearanceTab() {
    auto* tab = new QWidget;
    auto* model = new QGroupBox(QStringLiteral("Model"), tab);
    model->setObjectName("modelFrame");
    auto* modelRows = new QVBoxLayout(model);
    // This group and the smoothness group below are separate, so each keeps its own choice. Their
    // ids start at 1 and are stored as they are in ShowChoice and SmoothnessChoice.
    auto* shows =
        Options(model, modelRows, {{"showPoints", "Point", 1}, {"showGrid", "Grid", 2}, {"showSurface", "Surface", 3}});
    auto* smoothness = new QGroupBox(QStringLiteral("Smoothness"), tab);
    smoothness->setObjectName("smoothnessFrame");
    auto* smoothRows = new QVBoxLayout(smoothness);
    auto* smooths = Options(smoothness, smoothRows,
                            {{"flat", " Flat", 1}, {"smooth", "Smooth", 2}, {"smoothest", " Smoothest", 3}});
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(model);
    layout->addWidget(smoothness);
    readers_.push_back([=, this] {
        logic_.ShowChoice = shows->checkedId();
        logic_.SmoothnessChoice = smooths->checkedId();
    });
    // If a stored choice has no matching option, Choose leaves that group as it is.
    writers_.push_back([=, this] {
        Choose(shows, logic_.ShowChoice);
        Choose(smooths, logic_.SmoothnessChoice);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::SpecialTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // The table ties each check box to its flag in logic_, so one loop can build the box and both
    // callbacks.
    const std::tuple<const char*, const char*, bool*> checks[] = {
        {"showColourMap", "Add Color Map", &logic_.showColourMap},
        {"showContour", "Add Contour", &logic_.showContour},
        {"showVector", "Add Vector", &logic_.showVector}};
    for (const auto& [name, caption, value] : checks) {
        auto* box = Check(tab, name, caption, *value);
        layout->addWidget(box);
        // This points into logic_, so it stays valid for the callbacks after the local table is
        // gone.
        bool* target = value;
        readers_.push_back([box, target] { *target = box->isChecked(); });
        writers_.push_back([box, target, this] {
            box->setChecked(*target);
            // Disabling does not clear the check. The reader goes on copying it, so the flag keeps
            // its value while the box is greyed out.
            box->setEnabled(logic_.analysesEnabled);
        });
    }
    layout->addStretch();
    return tab;
}

QWidget* FunctionSurfaceForm::PartialTab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Show Surface"), tab);
    frame->setObjectName("partialFrame");
    auto* rows = new QVBoxLayout(frame);
    // The ids are stored as PartialChoice: 0 for the original function, 1 for the derivative by x
    // and 2 for the one by y.
    auto* group = Options(frame, rows,
                          {{"originalSurface", "Show Surface Of Original Function", 0},
                           {"partialXSurface", "Show Surface Of Partial Derivative Function With Respect To X", 1},
                           {"partialYSurface", "Show Surface Of Partial Derivative Function With Respect To Y", 2}});
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addStretch();
    readers_.push_back([=, this] { logic_.PartialChoice = group->checkedId(); });
    writers_.push_back([=, this] {
        Choose(group, logic_.PartialChoice);
        // The current choice stays marked while the options are disabled, and the reader still
        // returns it.
        for (QAbstractButton* option : group->buttons()) option->setEnabled(logic_.analysesEnabled);
    });
    return tab;
}

// Builds the tangent or the normal tab from the same code. The flag selects pointers to the fields
// in logic_ once, and the reader and writer then work through them without asking again which tab
// they serve.
QWidget* FunctionSurfaceForm::PositionTab(bool tangent) {
    auto* tab = new QWidget;
    bool* checked = tangent ? &logic_.showTangent : &logic_.showNormal;
    std::string* x = tangent ? &logic_.tangentX : &logic_.normalX;
    std::string* y = tangent ? &logic_.tangentY : &logic_.normalY;
    // Kept as a pointer because the writer fetches the caption again on each Write, so a change of
    // wording in logic_ shows up on the check box.
    const std::string* caption = tangent ? &logic_.tangentCaption : &logic_.normalCaption;
    auto* box = Check(tab, tangent ? "showTangent" : "showNormal", caption->c_str(), *checked);
    auto* frame = new QGroupBox(QStringLiteral("Position"), tab);
    frame->setObjectName(tangent ? "tangentPositionFrame" : "normalPositionFrame");
    auto* xBox = Text(frame, tangent ? "tangentX" : "normalX", *x);
    auto* yBox = Text(frame, tangent ? "tangentY" : "normalY", *y);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("x"), frame));
    row->addWidget(xBox);
    row->addWidget(new QLabel(QStringLiteral("y"), frame));
    row->addWidget(yBox);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addWidget(frame);
    layout->addStretch();
    readers_.push_back([=] {
        *checked = box->isChecked();
        *x = Std(xBox->text());
        *y = Std(yBox->text());
    });
    writers_.push_back([=, this] {
        box->setText(Q(*caption));
        box->setChecked(*checked);
        SetText(xBox, *x);
        SetText(yBox, *y);
        box->setEnabled(logic_.positionEnabled);
        xBox->setEnabled(logic_.positionEnabled);
        // The y box has a flag of its own, so it can be disabled while the check box and x stay
        // usable.
        yBox->setEnabled(logic_.secondPositionEnabled);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::TextureTab() {
    auto* tab = new QWidget;
    auto* box = Check(tab, "showTexture", "Add Texture", logic_.showTexture);
    auto* file = Text(tab, "textureFile", logic_.textureFile);
    auto* browse = new QPushButton(QStringLiteral("..."), tab);
    browse->setObjectName("browseTexture");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file);
    fileRow->addWidget(browse);
    auto* style = new QGroupBox(QStringLiteral("Style"), tab);
    style->setObjectName("textureStyleFrame");
    auto* styleRows = new QVBoxLayout(style);
    // The ids 1 and 2 are what TexModeChoice stores.
    auto* modes = Options(style, styleRows, {{"overlap", "Overlap", 1}, {"blend", "Blend", 2}});
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addLayout(fileRow);
    layout->addWidget(style);
    layout->addStretch();
    // Run first copies the file name in the box to logic_, so ChooseTexture starts from what is on
    // screen. Afterwards the writer shows the name it left there.
    connect(browse, &QPushButton::clicked, this, [this] { Run([this] { logic_.ChooseTexture(); }); });
    readers_.push_back([=, this] {
        logic_.showTexture = box->isChecked();
        logic_.textureFile = Std(file->text());
        logic_.TexModeChoice = modes->checkedId();
    });
    writers_.push_back([=, this] {
        box->setChecked(logic_.showTexture);
        SetText(file, logic_.textureFile);
        Choose(modes, logic_.TexModeChoice);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::TransparencyTab() {
    auto* tab = new QWidget;
    auto* box = Check(tab, "transparent", "Transparent", logic_.transparent);
    auto* slider = new QSlider(Qt::Horizontal, tab);
    slider->setObjectName("transparency");
    // The slider holds its value within 0 to 10. A stored transparency of 12 would be shown as 10,
    // and the next Read would put 10 into logic_.
    slider->setRange(0, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    // Qt's default page step is 10, which would jump across the whole range in one go.
    slider->setPageStep(1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addWidget(slider);
    layout->addStretch();
    // The slider position is read even when "Transparent" is off, so the chosen degree is kept for
    // when it is switched on again.
    readers_.push_back([=, this] {
        logic_.transparent = box->isChecked();
        logic_.transparency = slider->value();
    });
    writers_.push_back([=, this] {
        box->setChecked(logic_.transparent);
        slider->setValue(logic_.transparency);
    });
    return tab;
}
