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

void SetText(QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text)) box->setText(Q(text));
}

void SetEntries(QComboBox* list, const std::vector<std::string>& entries, int index) {
    const QSignalBlocker quiet(list);
    QStringList texts;
    for (const std::string& e : entries) texts << Q(e);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown != texts) {
        list->clear();
        list->addItems(texts);
    }
    list->setCurrentIndex(index);
}

// A colour box: a flat button filled with the colour (&HBBGGRR).
QPushButton* ColourBox(QWidget* parent, const char* name) {
    auto* box = new QPushButton(parent);
    box->setObjectName(name);
    box->setFixedSize(41, 17);
    return box;
}

void ShowColour(QPushButton* box, int32_t colour) {
    const auto bits = static_cast<uint32_t>(colour);
    const QColor shown(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(shown.name()));
}

// One group of options whose ids are the values chosen.
QButtonGroup* Options(QWidget* parent, QBoxLayout* layout,
                      const std::vector<std::tuple<const char*, const char*, int>>& options) {
    auto* group = new QButtonGroup(parent);
    for (const auto& [name, caption, id] : options) {
        auto* option = Option(parent, name, caption, false);
        group->addButton(option, id);
        layout->addWidget(option);
    }
    return group;
}

void Choose(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

}  // namespace

FunctionSurfaceForm::FunctionSurfaceForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("3D Function Graph Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    tabs->setUsesScrollButtons(false);
    tabs->addTab(FunctionTab(), QStringLiteral("Function"));
    tabs->addTab(ColourTab(), QStringLiteral("Color"));
    tabs->addTab(MaterialTab(), QStringLiteral("Material"));
    tabs->addTab(AppearanceTab(), QStringLiteral("Appearance"));
    tabs->addTab(SpecialTab(), QStringLiteral("Special Graph"));
    tabs->addTab(PartialTab(), QStringLiteral("Partial Derivative"));
    tabs->addTab(PositionTab(true), QStringLiteral("Tangent"));
    tabs->addTab(PositionTab(false), QStringLiteral("Normal"));
    tabs->addTab(TextureTab(), QStringLiteral("Texture"));
    tabs->addTab(TransparencyTab(), QStringLiteral("Transparency"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [this] {
        Read();
        const bool closes = logic_.Command1_Click();
        // The cleaned texts stay in the fields of a dialog left open.
        if (!closes) Write();
        return closes;
    }));
    Write();
}

void FunctionSurfaceForm::Read() {
    for (const auto& read : readers_) read();
}

void FunctionSurfaceForm::Write() {
    for (const auto& write : writers_) write();
}

void FunctionSurfaceForm::Run(const std::function<void()>& step) {
    Read();
    step();
    Write();
}

QWidget* FunctionSurfaceForm::FunctionTab() {
    auto* tab = new QWidget;
    auto* name = Text(tab, "Text1", logic_.Text1);
    auto* graphType = List(tab, "Combo2", FunctionSurfaceDialog::GraphTypes(), logic_.Combo2Index);
    auto* form = List(tab, "Combo3", logic_.Combo3Entries, logic_.Combo3Index);
    auto* coordinate = List(tab, "Combo1", FunctionSurfaceDialog::Coordinates(), logic_.Combo1Index);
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
        auto* label = new QLabel(Q(row.caption), parent);
        label->setObjectName(labelName);
        auto* box = Text(parent, textName, text);
        label->setBuddy(box);
        readers_.push_back([box, &text] { text = Std(box->text()); });
        writers_.push_back([label, box, &row, &text] {
            label->setText(Q(row.caption));
            label->setVisible(row.shown);
            box->setVisible(row.shown);
            SetText(box, text);
        });
        return std::pair{label, box};
    };
    auto* function = new QGroupBox(QStringLiteral("Function"), tab);
    function->setObjectName("Frame3");
    auto* expressions = new QFormLayout(function);
    for (auto [labelName, textName, row, text] :
         {std::tuple{"Label2", "Text2", &logic_.Label2, &logic_.Text2},
          std::tuple{"Label3", "Text3", &logic_.Label3, &logic_.Text3},
          std::tuple{"Label4", "Text4", &logic_.Label4, &logic_.Text4}}) {
        const auto [label, box] = field(function, labelName, textName, *row, *text);
        expressions->addRow(label, box);
    }
    auto* domain = new QGroupBox(QStringLiteral("Domain of Variables"), tab);
    domain->setObjectName("Frame4");
    auto* grid = new QGridLayout(domain);
    const std::tuple<const char*, const char*, Row*, std::string*> cells[3][3] = {
        {{"Label17", "Text5", &logic_.Label17, &logic_.Text5},
         {"Label18", "Text6", &logic_.Label18, &logic_.Text6},
         {"Label19", "Text7", &logic_.Label19, &logic_.Text7}},
        {{"Label20", "Text8", &logic_.Label20, &logic_.Text8},
         {"Label21", "Text9", &logic_.Label21, &logic_.Text9},
         {"Label22", "Text10", &logic_.Label22, &logic_.Text10}},
        {{"Label24", "Text19", &logic_.Label24, &logic_.Text19},
         {"Label25", "Text20", &logic_.Label25, &logic_.Text20},
         {"Label26", "Text21", &logic_.Label26, &logic_.Text21}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& [labelName, textName, row, text] = cells[r][c];
            const auto [label, box] = field(domain, labelName, textName, *row, *text);
            if (r < 2 && c == 2) {
                const QString tip = QStringLiteral("Recommended Value: 30 - 60");
                label->setToolTip(tip);
                box->setToolTip(tip);
            }
            grid->addWidget(label, r, 2 * c);
            grid->addWidget(box, r, 2 * c + 1);
        }
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(function);
    layout->addWidget(domain);
    layout->addStretch();

    connect(coordinate, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseCoordinate(i); }); });
    connect(graphType, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseGraphType(i); }); });
    connect(form, &QComboBox::activated, this, [this](int i) { Run([this, i] { logic_.ChooseForm(i); }); });
    readers_.push_back([=, this] { logic_.Text1 = Std(name->text()); });
    writers_.push_back([=, this] {
        SetText(name, logic_.Text1);
        SetEntries(coordinate, FunctionSurfaceDialog::Coordinates(), logic_.Combo1Index);
        SetEntries(graphType, FunctionSurfaceDialog::GraphTypes(), logic_.Combo2Index);
        SetEntries(form, logic_.Combo3Entries, logic_.Combo3Index);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::ColourTab() {
    using Fill = FunctionSurfaceDialog::Fill;
    using Box = FunctionSurfaceDialog::Box;
    auto* tab = new QWidget;
    auto* options = new QVBoxLayout;
    auto* fills = Options(tab, options,
                          {{"Option1", "Gradient from left to right", int(Fill::Option1)},
                           {"Option3", "Gradient from front to back", int(Fill::Option3)},
                           {"Option2", "Gradient from top to bottom", int(Fill::Option2)},
                           {"Option4", "Single", int(Fill::Option4)},
                           {"Option16", "Colormap", int(Fill::Option16)}});
    auto* single = ColourBox(tab, "Picture4");
    auto* maps = List(tab, "Combo4", FunctionSurfaceDialog::ColourMaps(), logic_.Combo4Index);
    auto* grid = new QGridLayout;
    grid->addLayout(options, 0, 0, 5, 1);
    grid->addWidget(single, 3, 1);
    grid->addWidget(maps, 4, 1);
    auto* first = ColourBox(tab, "Picture2");
    auto* second = ColourBox(tab, "Picture3");
    auto* colours = new QFormLayout;
    colours->addRow(QStringLiteral("First color"), first);
    colours->addRow(QStringLiteral("Second color"), second);
    grid->addLayout(colours, 0, 2, 3, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addStretch();
    for (auto [box, which] : {std::pair{first, Box::Picture2}, {second, Box::Picture3}, {single, Box::Picture4}})
        connect(box, &QPushButton::clicked, this, [this, which] { Run([this, which] { logic_.PickColour(which); }); });
    readers_.push_back([=, this] {
        if (fills->checkedId() >= 0) logic_.fill = static_cast<Fill>(fills->checkedId());
        logic_.Combo4Index = maps->currentIndex();
    });
    writers_.push_back([=, this] {
        for (Fill f : {Fill::Option1, Fill::Option2, Fill::Option3, Fill::Option16})
            fills->button(int(f))->setEnabled(logic_.gradientsEnabled);
        Choose(fills, int(logic_.fill));
        maps->setCurrentIndex(logic_.Combo4Index);
        ShowColour(first, logic_.Picture2);
        ShowColour(second, logic_.Picture3);
        ShowColour(single, logic_.Picture4);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::MaterialTab() {
    auto* tab = new QWidget;
    auto* list = new QListWidget(tab);
    list->setObjectName("List1");
    for (const std::string& m : FunctionSurfaceDialog::Materials()) list->addItem(Q(m));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Select a material type"), tab));
    layout->addWidget(list);
    readers_.push_back([=, this] {
        if (list->currentRow() >= 0) logic_.ChooseMaterial(list->currentRow());
    });
    writers_.push_back([=, this] { list->setCurrentRow(logic_.List1Index); });
    return tab;
}

QWidget* FunctionSurfaceForm::AppearanceTab() {
    auto* tab = new QWidget;
    auto* model = new QGroupBox(QStringLiteral("Model"), tab);
    model->setObjectName("Frame1");
    auto* modelRows = new QVBoxLayout(model);
    auto* shows = Options(model, modelRows, {{"Option5", "Point", 1}, {"Option6", "Grid", 2}, {"Option7", "Surface", 3}});
    auto* smoothness = new QGroupBox(QStringLiteral("Smoothness"), tab);
    smoothness->setObjectName("Frame2");
    auto* smoothRows = new QVBoxLayout(smoothness);
    auto* smooths = Options(smoothness, smoothRows,
                            {{"Option8", " Flat", 1}, {"Option9", "Smooth", 2}, {"Option10", " Smoothest", 3}});
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(model);
    layout->addWidget(smoothness);
    readers_.push_back([=, this] {
        logic_.ShowChoice = shows->checkedId();
        logic_.SmoothnessChoice = smooths->checkedId();
    });
    writers_.push_back([=, this] {
        Choose(shows, logic_.ShowChoice);
        Choose(smooths, logic_.SmoothnessChoice);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::SpecialTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    const std::tuple<const char*, const char*, bool*> checks[] = {{"Check1", "Add Color Map", &logic_.Check1},
                                                                 {"Check2", "Add Contour", &logic_.Check2},
                                                                 {"Check3", "Add Vector", &logic_.Check3}};
    for (const auto& [name, caption, value] : checks) {
        auto* box = Check(tab, name, caption, *value);
        layout->addWidget(box);
        bool* target = value;
        readers_.push_back([box, target] { *target = box->isChecked(); });
        writers_.push_back([box, target, this] {
            box->setChecked(*target);
            box->setEnabled(logic_.analysesEnabled);
        });
    }
    layout->addStretch();
    return tab;
}

QWidget* FunctionSurfaceForm::PartialTab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Show Surface"), tab);
    frame->setObjectName("Frame5");
    auto* rows = new QVBoxLayout(frame);
    auto* group = Options(frame, rows,
                          {{"Option11", "Show Surface Of Original Function", 0},
                           {"Option12", "Show Surface Of Partial Derivative Function With Respect To X", 1},
                           {"Option13", "Show Surface Of Partial Derivative Function With Respect To Y", 2}});
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addStretch();
    readers_.push_back([=, this] { logic_.PartialChoice = group->checkedId(); });
    writers_.push_back([=, this] {
        Choose(group, logic_.PartialChoice);
        for (QAbstractButton* option : group->buttons()) option->setEnabled(logic_.analysesEnabled);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::PositionTab(bool tangent) {
    auto* tab = new QWidget;
    bool* checked = tangent ? &logic_.Check4 : &logic_.Check5;
    std::string* x = tangent ? &logic_.Text14 : &logic_.Text15;
    std::string* y = tangent ? &logic_.Text16 : &logic_.Text17;
    const std::string* caption = tangent ? &logic_.Check4Caption : &logic_.Check5Caption;
    auto* box = Check(tab, tangent ? "Check4" : "Check5", caption->c_str(), *checked);
    auto* frame = new QGroupBox(QStringLiteral("Position"), tab);
    frame->setObjectName(tangent ? "Frame6" : "Frame7");
    auto* xBox = Text(frame, tangent ? "Text14" : "Text15", *x);
    auto* yBox = Text(frame, tangent ? "Text16" : "Text17", *y);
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
        yBox->setEnabled(logic_.secondPositionEnabled);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::TextureTab() {
    auto* tab = new QWidget;
    auto* box = Check(tab, "Check6", "Add Texture", logic_.Check6);
    auto* file = Text(tab, "Text18", logic_.Text18);
    auto* browse = new QPushButton(QStringLiteral("..."), tab);
    browse->setObjectName("Command3");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file);
    fileRow->addWidget(browse);
    auto* style = new QGroupBox(QStringLiteral("Style"), tab);
    style->setObjectName("Frame8");
    auto* styleRows = new QVBoxLayout(style);
    auto* modes = Options(style, styleRows, {{"Option15", "Overlap", 1}, {"Option14", "Blend", 2}});
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addLayout(fileRow);
    layout->addWidget(style);
    layout->addStretch();
    connect(browse, &QPushButton::clicked, this, [this] { Run([this] { logic_.ChooseTexture(); }); });
    readers_.push_back([=, this] {
        logic_.Check6 = box->isChecked();
        logic_.Text18 = Std(file->text());
        logic_.TexModeChoice = modes->checkedId();
    });
    writers_.push_back([=, this] {
        box->setChecked(logic_.Check6);
        SetText(file, logic_.Text18);
        Choose(modes, logic_.TexModeChoice);
    });
    return tab;
}

QWidget* FunctionSurfaceForm::TransparencyTab() {
    auto* tab = new QWidget;
    auto* box = Check(tab, "Check7", "Transparent", logic_.Check7);
    auto* slider = new QSlider(Qt::Horizontal, tab);
    slider->setObjectName("Slider1");
    slider->setRange(0, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addWidget(slider);
    layout->addStretch();
    readers_.push_back([=, this] {
        logic_.Check7 = box->isChecked();
        logic_.Slider1 = slider->value();
    });
    writers_.push_back([=, this] {
        box->setChecked(logic_.Check7);
        slider->setValue(logic_.Slider1);
    });
    return tab;
}
