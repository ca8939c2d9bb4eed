// The main window.
#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/BusyCursor.h"
#include "app/CanvasPrinter.h"
#include "app/MainCanvas.h"
#include "app/ToolbarIcons.h"
#include "common/BusyScope.h"
#include "animation/CPlayer.h"
#include "animation/PlayerWidget.h"
#include "commands/ConstructionDialogs.h"
#include "commands/DerivedSurfaceCommands.h"
#include "commands/DrawToolCommands.h"
#include "commands/FigureConstructions.h"
#include "commands/IntersectionCommand.h"
#include "commands/LineConstructions.h"
#include "commands/PointConstructions.h"
#include "commands/ShowAllCommand.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentSaving.h"
#include "document/FileChooser.h"
#include "document/SelectAll.h"
#include "document/SelectionByID.h"
#include "document/ToolMode.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"
#include "graphs/CurveAnalyses.h"
#include "scene/CanvasCapture.h"
#include "scene/SceneView.h"
#include "transform/TransformMenu.h"
#include "video/ui/AviExportForm.h"
#include "window/AnimationCommands.h"
#include "window/AnnotationCommands.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"
#include "window/DialogOpeners.h"
#include "window/ModelCommands.h"
#include "window/FileCommands.h"
#include "window/MenuTable.h"
#include "window/ProgramFolder.h"
#include "window/PropertyDispatch.h"
#include "window/StartUp.h"
#include "window/ToolbarTable.h"
#include "window/ViewCommands.h"
#include "window/VisibilityCommands.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <new>

namespace {

// Ties the menus, toolbars and canvas to the program's commands. The constructor builds the
// widgets from tables, binds item names to handlers in dispatcher_ and gives callbacks to the
// canvas input, the selection tool and ui_. A chosen item goes through Run, which dispatches it by
// name inside a busy scope, reports a failure and asks for a redraw. The redraw handler repaints
// the canvas and calls SyncState, which sets the title, report and buttons from the document.
// BuildMenus must run before BindCommands, which looks up menu actions.
constexpr const char* kWebPages[][2] = {
    {"mnuHelpHome", NELVORA_HOME_URL},
    {"mnuHelpCus", NELVORA_SUPPORT_URL},
    {"mnuHelpVideo", NELVORA_VIDEO_URL},
    {"mnuHelpTwitter", NELVORA_SOCIAL_URL},
};

// A string_view need not end in a zero byte, so its size is passed along.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The display flags and the items and button that show them.
struct DisplayItem {
    ViewCommands::Flag flag;
    const char* viewItem;
    const char* popupItem;
    // Position in the first toolbar, counted from 1 as Button() expects.
    int button;
};

constexpr DisplayItem kDisplayItems[] = {
    {ViewCommands::Flag::Axis, "mnuViewAxis", "mnuGraphShowAxis", 23},
    {ViewCommands::Flag::Grid, "mnuViewGrid", "mnuGraphShowGrid", 24},
    {ViewCommands::Flag::Snap, "mnuViewSnap", "mnuGraphSnap", 25},
    {ViewCommands::Flag::CoordLines, "mnuViewCoordLines", "mnuGraphShowCoordLines", 26},
};

// The first toolbar's 2D and 3D scene buttons, one of which is down.
constexpr int kScene2DButton = 20;
constexpr int kScene3DButton = 21;

}  // namespace

// frames_ gets a function and not the canvas itself, because it is constructed before the canvas
// is. The function looks at canvas_ on each call and gives an empty image once the destructor has
// set it to null.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), frames_([this] { return canvas_ ? canvas_->grabFramebuffer() : QImage(); }) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Nelvora"));
    resize(1000, 720);
    canvas_ = new MainCanvas(input_, this);
    canvas_->setObjectName(QStringLiteral("picDraw"));
    setCentralWidget(canvas_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(status_, 1);
    BuildMenus();
    BuildToolbars();
    BuildFunctionList();
    BindCommands();
    // When the selection tool has picked an overlay, the players under the press are reported
    // first; the input then gets gMoved as the answer.
    input_.SetPressHit([this] {
        if (tools_.selectState.gOverlayPicked) PlayerPressed();
        return tools_.selectState.gMoved;
    });
    // Commands the selection tool asks for by name take the same way as menu commands: busy scope,
    // error messages and a redraw at the end.
    tools_.selectState.runCommand = [this](const std::string& name) { DoCommand(name); };
    canvas_->SetDoubleClick([this] {
        // The press of the double click, in percent of the canvas (y from the top).
        const SceneView& view = *Doc().sceneView;
        // A press at x = 250 on a canvas 1000 wide gives 25 percent. The max keeps a canvas of no
        // width from dividing by zero.
        const float xPercent = view.gBoxX1 / float(std::max(1, canvas_->width())) * 100;
        const float yPercent = view.gBoxY1 / float(std::max(1, canvas_->height())) * 100;
        PropertyDispatch::picDraw_DblClick(input_.gPressPoint, input_.gPressRayA, input_.gPressRayB, xPercent,
                                           yPercent);
        canvas_->Redraw();
    });
    // The input reports widget coordinates, while exec wants a place on the screen. exec returns
    // after the menu has closed.
    input_.SetPopupMenu([this](float x, float y) { graphEdit_->exec(canvas_->mapToGlobal(QPointF(x, y).toPoint())); });
    // A redraw may follow a change no command finished (a canvas button opening a document): the
    // title, report and buttons follow it too.
    ui_.SetRedrawHandler([this] {
        canvas_->Redraw();
        SyncState();
    });
    ui_.SetPaintOverHandler([this] { canvas_->PaintWindowAsShown(); });
    ui_.SetPaintHandler([this] { canvas_->ShowNow(); });
    ui_.SetUndoRedoHandler([this](bool, bool) { SyncState(); });
    ui_.SetFrameGenerator(&frames_);
    // The document gets ui_ after its handlers are set, so a redraw asked for through Ui() from
    // here on reaches the canvas.
    Doc().SetUi(&ui_);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [] {
        // The path is looked up at each press of the key; with no such file the key does nothing.
        const QString file = QString::fromStdString(ProgramFolder::HelpFilePath());
        if (QFileInfo::exists(file)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
}

// A press of the selection tool on a player names it in the open animation dialog.
void MainWindow::PlayerPressed() {
    const SceneView& view = *Doc().sceneView;
    const float xPercent = view.gBoxX1 / float(std::max(1, canvas_->width())) * 100;
    const float yPercent = view.gBoxY1 / float(std::max(1, canvas_->height())) * 100;
    // The loop goes on after a hit: where two visible players overlap under the press, both are
    // reported, in the order of the list.
    for (const auto& player : Doc().gPlayers)
        if (!player->Hide && PlayerWidget::Pick(*player, xPercent, yPercent))
            ui_.PlayerPicked(player->ID);
}

MainWindow::~MainWindow() {
    // Clears the document's link only while it still points at this window's ui_, so an interface
    // set by someone else in the meantime is left alone.
    if (&Ui() == &ui_) Doc().SetUi(nullptr);
    // The export form stops the frame timer and deletes its frames while both are still here.
    ui_.DeleteModeless();
    // The canvas routes into members that go before the widgets do.
    delete canvas_;
    // The frame function given to frames_ tests this pointer; null makes it return an empty image
    // instead of using the deleted canvas.
    canvas_ = nullptr;
}

// A standard exception during start-up leaves the window open with whatever was loaded, and
// SyncState runs either way, so the title and buttons match the document as it then is.
void MainWindow::Start(const std::string& argument, const std::string& programPath) {
    try {
        StartUp::Run(tools_, argument, programPath);
    } catch (const std::exception&) {
    }
    SyncState();
}

void MainWindow::BuildMenus() {
    std::map<std::string_view, QMenu*> menus;
    for (const char* name : {"File", "Edit", "View", "Draw", "Measurement", "Transform", "Animation", "Help"})
        menus[name] = menuBar()->addMenu(QString::fromLatin1(name));
    graphEdit_ = new QMenu(QStringLiteral("GraphEdit"), this);
    graphEdit_->setObjectName(QStringLiteral("GraphEdit"));
    menus["GraphEdit"] = graphEdit_;
    funEdit_ = new QMenu(QStringLiteral("FunEdit"), this);
    funEdit_->setObjectName(QStringLiteral("FunEdit"));
    menus["FunEdit"] = funEdit_;
    // menus keeps the top menu of each name; current holds the one that takes the next entry.
    // SubmenuBegin moves current down to the new submenu and SubmenuEnd sets it straight back to
    // the top menu. Submenus can therefore be one level deep: after the end of a nested one,
    // entries would land in the top menu and not in the outer submenu.
    std::map<std::string_view, QMenu*> current = menus;
    for (const MenuTable::Entry& entry : MenuTable::Entries()) {
        // A reference, so that the cases below change the map itself. The table may name just the
        // ten menus made above, since operator[] would create a null pointer for another name.
        QMenu*& menu = current[entry.menu];
        switch (entry.kind) {
            case MenuTable::Kind::Separator: menu->addSeparator(); continue;
            case MenuTable::Kind::SubmenuBegin:
                menu = menu->addMenu(Text(entry.caption));
                menu->setObjectName(Text(entry.item));
                continue;
            case MenuTable::Kind::SubmenuEnd: menu = menus[entry.menu]; continue;
            case MenuTable::Kind::Item:
            case MenuTable::Kind::Check: break;
        }
        QAction* action = menu->addAction(Text(entry.caption));
        action->setObjectName(Text(entry.item));
        action->setCheckable(entry.kind == MenuTable::Kind::Check);
        if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(Text(entry.shortcut)));
        const std::string item(entry.item);
        // Connected to triggered and not to toggled: SyncState calls setChecked, which emits
        // toggled, and that would run the command again each time the state is shown. The lambda
        // holds its own copy of the item name.
        connect(action, &QAction::triggered, this, [this, item] { Run(item); });
        // emplace keeps the first action of a name, so if the table repeats an item, Action()
        // finds the earlier one.
        actions_.emplace(item, action);
    }
}

void MainWindow::BuildToolbars() {
    // Toolbars are numbered from 1 in the table and in Button(), but stored from 0, hence the t -
    // 1 below.
    for (int t = 1; t <= 2; ++t) {
        QToolBar* bar = addToolBar(QStringLiteral("Toolbar%1").arg(t));
        bar->setObjectName(QStringLiteral("Toolbar%1").arg(t));
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(false);
        bar->setStyleSheet(QStringLiteral("QToolBar { background: rgb(236, 233, 216); }"));
        // Without tracking, Qt reports mouse moves just while a button is held, and the hints in
        // the status bar would not follow the pointer. The event filter passes those moves to
        // ShowHint.
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
        if (t == 1) addToolBarBreak();
        toolbars_[t - 1] = bar;
        QActionGroup* group = nullptr;
        for (const ToolbarTable::Button& button : ToolbarTable::Buttons(t)) {
            if (button.style == ToolbarTable::Style::Separator) {
                // A separator takes a place in buttons_ as well, because Button() finds an action
                // by its position, which has to agree with the table's index.
                buttons_[t - 1].push_back(bar->addSeparator());
                // A separator also ends the current group, so Group buttons on its two sides don't
                // release each other.
                group = nullptr;
                continue;
            }
            QAction* action = bar->addAction(ToolbarIcons::Icon(button.key), Text(button.tooltip));
            action->setObjectName(Text(button.key));
            const std::string item(button.item);
            if (button.style == ToolbarTable::Style::Check) action->setCheckable(true);
            if (button.style == ToolbarTable::Style::Group) {
                // The action group is made at the first Group button after a separator and shared
                // by those that follow. QActionGroup is exclusive by default, so checking one of
                // them unchecks the others.
                if (!group) group = new QActionGroup(bar);
                action->setCheckable(true);
                group->addAction(action);
            }
            if (button.style == ToolbarTable::Style::DropDown) {
                auto* list = new QMenu(bar);
                for (const ToolbarTable::DropItem& drop : ToolbarTable::DropItems()) {
                    // The drop-down entries of the buttons are in one table; an entry belongs to
                    // the button whose index it carries.
                    if (drop.button != button.index) continue;
                    QAction* choice = list->addAction(Text(drop.text));
                    choice->setObjectName(Text(drop.key));
                    const std::string dropItem(drop.item);
                    connect(choice, &QAction::triggered, this, [this, dropItem] { Run(dropItem); });
                }
                action->setMenu(list);
                // With MenuButtonPopup the arrow opens the list, while a press on the button
                // itself still runs the button's own item.
                if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                    tool->setPopupMode(QToolButton::MenuButtonPopup);
            }
            connect(action, &QAction::triggered, this, [this, item] { Run(item); });
            if (QWidget* widget = bar->widgetForAction(action)) {
                widget->setMouseTracking(true);
                // Moves over a tool button go to that button and not to the bar, so the filter is
                // needed on both.
                widget->installEventFilter(this);
            }
            buttons_[t - 1].push_back(action);
        }
    }
    // Puts the 2D button down as a starting state; the first SyncState sets the pair from the
    // document.
    if (QAction* twoD = Button(1, 20)) twoD->setChecked(true);
}

// The list of function graphs: a right click shows its pop-up menu, whose commands work on the
// selection; checking a row redraws.
void MainWindow::BuildFunctionList() {
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("functionListDock"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget as title bar takes the dock's usual one away.
    dock->setTitleBarWidget(new QWidget(dock));
    functionList_ = new QListWidget(dock);
    functionList_->setObjectName(QStringLiteral("functionList"));
    functionList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(functionList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { funEdit_->exec(functionList_->viewport()->mapToGlobal(at)); });
    connect(functionList_, &QListWidget::itemChanged, this, [] { Ui().RequestRedraw(); });
    dock->setWidget(functionList_);
    dock->setMaximumWidth(110);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // The result box: the reports of the curves' analyses, shown while there are any.
    auto* resultDock = new QDockWidget(this);
    resultDock->setObjectName(QStringLiteral("ResultDock"));
    resultDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    resultDock->setTitleBarWidget(new QWidget(resultDock));
    result_ = new QPlainTextEdit(resultDock);
    result_->setObjectName(QStringLiteral("Result"));
    result_->setReadOnly(true);
    result_->setMaximumHeight(90);
    resultDock->setWidget(result_);
    addDockWidget(Qt::BottomDockWidgetArea, resultDock);
    resultDock->hide();
}

void MainWindow::ShowReport() {
    const QString report = QString::fromStdString(CurveAnalyses::ReportText());
    // SyncState comes here on each redraw. Setting an unchanged text again would lose the user's
    // scroll position and selection in the box.
    if (result_->toPlainText() != report) result_->setPlainText(report);
    // The box's parent is its dock, so the whole dock goes away when there is no report.
    result_->parentWidget()->setVisible(!report.isEmpty());
}

void MainWindow::BindCommands() {
    BindFileCommands();
    BindEditCommands();
    BindViewCommands();
    BindDrawCommands();
    BindHelpCommands();
    AnnotationCommands::Bind(dispatcher_);
    BindVideoCommands();
    // The pop-up menus run the commands of the menu bar.
    for (const auto& [popup, item] : std::initializer_list<std::pair<const char*, const char*>>{
             {"mnuGraphUndo", "mnuFUndo"},
             {"mnuGraphRedo", "mnuFRedo"},
             {"mnuGraphHideSel", "mnuDrawHideSel"},
             {"mnuGraphShowAll", "mnuDisShowAll"},
             {"mnuGraphShowAxis", "mnuViewAxis"},
             {"mnuGraphShowGrid", "mnuViewGrid"},
             {"mnuGraphSnap", "mnuViewSnap"},
             {"mnuGraphShowCoordLines", "mnuViewCoordLines"},
             {"mnuGraph2D", "mnuFileNew2D"},
             {"mnuGraph3D", "mnuFileNew3D"},
             {"mnuGraphProp", "mnuEditProp"},
             {"mnuGraphAxisProp", "mnuViewAxisProp"},
             {"mnuFunCut", "mnuEditCut"},
             {"mnuFunCopy", "mnuEditCopy"},
             {"mnuFunDelete", "mnuEditDelete"}}) {
        const std::string target = item;
        // The target is run through the dispatcher and not through Run(): the click on the pop-up
        // item is already inside Run, which holds the busy scope, reports errors and asks for the
        // redraw once.
        dispatcher_.Bind(popup, [this, target] { dispatcher_.Run(target); });
    }
}

void MainWindow::BindFileCommands() {
    dispatcher_.Bind("mnuFileNew", [this] {
        // The tools are reset only on a true result; otherwise a drawing step in progress goes on
        // as before. Open and the tutorial follow the same rule.
        if (FileCommands::New()) tools_.Reset();
    });
    dispatcher_.Bind("mnuFileOpen", [this] {
        if (FileCommands::Open()) tools_.Reset();
    });
    dispatcher_.Bind("mnuFileSave", [] { DocumentIO::FileSave(); });
    dispatcher_.Bind("mnuFileSaveAs", [] { DocumentIO::FileSaveAs(); });
    dispatcher_.Bind("mnuFilePrint", [this] { Print(); });
    // close() leads to closeEvent, so Exit asks the same question as closing the window does.
    dispatcher_.Bind("mnuFileExit", [this] { close(); });
}

void MainWindow::BindEditCommands() {
    dispatcher_.Bind("mnuFUndo", [this] { Undo(false); });
    dispatcher_.Bind("mnuFRedo", [this] { Undo(true); });
    dispatcher_.Bind("mnuEditCopy", [] { QGuiApplication::clipboard()->setText(QString::fromStdString(EditCommands::CopyText())); });
    dispatcher_.Bind("mnuEditCut", [this] {
        // The copy comes first, while the objects are still in the document. Both steps run as the
        // ordinary commands, so a change to Copy or Delete holds for Cut too.
        dispatcher_.Run("mnuEditCopy");
        dispatcher_.Run("mnuEditDelete");
    });
    dispatcher_.Bind("mnuEditPaste", [] { EditCommands::Paste(QGuiApplication::clipboard()->text().toStdString()); });
    dispatcher_.Bind("mnuEditCopyAs", [this] { CopyAsBitmap(); });
    dispatcher_.Bind("mnuEditDelete", [] { EditCommands::Delete(); });
    dispatcher_.Bind("mnuEditPoint", [] { DialogOpeners::EditPoint(); });
    dispatcher_.Bind("mnuEditLine", [] { DialogOpeners::EditLine(); });
    dispatcher_.Bind("mnuEditRegion", [] { DialogOpeners::EditRegion(); });
    dispatcher_.Bind("mnuEditProp", [] { DialogOpeners::EditProperties(); });
    dispatcher_.Bind("mnuEditDelAll", [this] {
        EditCommands::DeleteAll();
        tools_.Reset();
    });
    using namespace DocumentQueries;
    for (const auto& [item, code] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"mnuEditSelAll", kSelectEverything},
             {"mnuSelPoints", kSelectPoints},
             {"mnuSelLines", kSelectLines},
             {"mnuSelCircles", kSelectCircles},
             {"mnuSelArcs", kSelectArcs},
             {"mnuSelPoly", kSelectPolygons},
             {"mnuSelTexts", kSelectTexts}}) {
        // C++17 doesn't let a lambda capture a structured binding, so the value is copied to a
        // plain variable first. The loops over drags, line kinds and triangle centres do the same.
        const int32_t selectCode = code;
        dispatcher_.Bind(item, [selectCode] { SelectAllOfType(selectCode); });
    }
}

void MainWindow::BindViewCommands() {
    dispatcher_.Bind("mnuViewSet", [] { DialogOpeners::ViewSetting(); });
    dispatcher_.Bind("mnuViewAxisProp", [] { DialogOpeners::AxisProperties(); });
    dispatcher_.Bind("mnuDrawLight", [] { DialogOpeners::Light(); });
    dispatcher_.Bind("mnuAMPlayer", [] { AnimationCommands::NewPlayer(); });
    dispatcher_.Bind("mnuMove", [] { AnimationCommands::Translation(); });
    dispatcher_.Bind("mnuAMRotate", [] { AnimationCommands::Rotation(); });
    dispatcher_.Bind("mnuAMZoom", [] { AnimationCommands::Scaling(); });
    dispatcher_.Bind("mnuMVar", [] { AnimationCommands::Parameter(); });
    dispatcher_.Bind("mnuAMPath", [] { AnimationCommands::DynamicPoint(); });
    dispatcher_.Bind("mnuAMColor", [] { AnimationCommands::Coloring(); });
    dispatcher_.Bind("mnuLocus", [] { AnimationCommands::Locus(); });
    dispatcher_.Bind("mnuTMoving", [] { TransformMenu::Translation(); });
    dispatcher_.Bind("mnuMirrorP", [] { TransformMenu::Reflection(); });
    dispatcher_.Bind("mnuTRotate", [] { TransformMenu::Rotation(); });
    dispatcher_.Bind("mnuTZoom", [] { TransformMenu::Scaling(); });
    dispatcher_.Bind("mnuDraw2Curve", [] { DialogOpeners::NewCurve(); });
    dispatcher_.Bind("mnuDraw2Sur", [] { DialogOpeners::NewSurface(); });
    dispatcher_.Bind("mnuDrawRot", [] { DialogOpeners::NewRotationSurface(); });
    dispatcher_.Bind("mnuDraw2Stretch", [] { DialogOpeners::NewExtrusionSurface(); });
    size_t models = 0;
    // Returns the first element of an array and puts its length into models, which must be read
    // after this call.
    const ModelCommands::Model* model = ModelCommands::Models(models);
    for (size_t k = 0; k < models; ++k) {
        const ModelCommands::Model& shape = model[k];
        // The handler holds a reference into the array, not a copy, so the array has to stay in
        // place for as long as commands can run.
        dispatcher_.Bind(shape.item, [&shape] { ModelCommands::Merge(shape); });
    }
    dispatcher_.Bind("mnuFileNew2D", [] { ViewCommands::Mode2D(); });
    dispatcher_.Bind("mnuFileNew3D", [] { ViewCommands::Mode3D(); });
    dispatcher_.Bind("mnuViewISO", [] { ViewCommands::Iso(); });
    using Drag = ViewCommands::Drag;
    for (const auto& [item, drag] : std::initializer_list<std::pair<const char*, Drag>>{
             {"mnuViewMove", Drag::Move},
             {"mnuViewZoom", Drag::Zoom},
             {"mnuViewRotate", Drag::TrackBall},
             {"mnuViewRotX", Drag::RotateX},
             {"mnuViewRotY", Drag::RotateY},
             {"mnuViewRotZ", Drag::RotateZ}}) {
        const Drag chosen = drag;
        dispatcher_.Bind(item, [chosen] { ViewCommands::ArmDrag(chosen); });
    }
    for (const DisplayItem& display : kDisplayItems) {
        const ViewCommands::Flag flag = display.flag;
        dispatcher_.Bind(display.viewItem, [flag] { ViewCommands::Toggle(flag); });
    }
    dispatcher_.Bind("mnuDrawHideSel", [] {
        DocumentQueries::HideSelected();
        DocumentIO::PushUndo();
        Ui().RequestRedraw();
    });
    VisibilityCommands::Bind(dispatcher_);
    dispatcher_.Bind("mnuDisShowAll", [] { ShowAllCommand::Run(); });
}

void MainWindow::BindDrawCommands() {
    // The band shows only while a press of the selection tool draws it, never the last one again.
    dispatcher_.Bind("mnuSelect", [] { Doc().gCommandType = ToolMode::Selection; });
    dispatcher_.Bind("mnuDrawP", [this] {
        Doc().gCommandType = ToolMode::Point;
        // The settings outlast a single command and are also handed to FollowingPoint, so the kind
        // is set back to Free here; the tool mode alone would leave the last kind in force.
        tools_.settings.gPType = PointKind::Free;
    });
    for (const auto& [item, lineKind] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"mnuDrawSeg", LineShape::Segment},
             {"mnuDrawLine", LineShape::StraightLine},
             {"mnuDrawRay", LineShape::Ray},
             {"mnuDrawVec", LineShape::Vector}}) {
        const int32_t kind = lineKind;
        // The four items share the Line tool and differ in gLT alone: mnuDrawRay, for instance,
        // sets the mode to Line and the kind to LineShape::Ray.
        dispatcher_.Bind(item, [this, kind] {
            Doc().gCommandType = ToolMode::Line;
            tools_.settings.gLT = kind;
        });
    }
    dispatcher_.Bind("mnuDrawCircle", [] { Doc().gCommandType = ToolMode::Circle; });
    dispatcher_.Bind("mnuDrawText", [] { Doc().gCommandType = ToolMode::Text; });
    dispatcher_.Bind("mnuDrawPFollow", [this] { DrawToolCommands::FollowingPoint(tools_.settings); });
    dispatcher_.Bind("mnuDrawLabelReset", [] { DrawToolCommands::PointLabelReset(); });
    BindConstructionCommands();
}

void MainWindow::BindConstructionCommands() {
    using Centre = PointConstructions::TriangleCentre;
    // These constructions use nothing of the window, so plain functions without arguments go to
    // the dispatcher as they are. One that needs the tools or settings has to be bound with a
    // lambda, like the commands above.
    for (const auto& [item, command] : std::initializer_list<std::pair<const char*, void (*)()>>{
             {"mnuDrawConnect", LineConstructions::ConnectingLine},
             {"mnuDrawVertLine", LineConstructions::PerpendicularToLine},
             {"mnuDrawVertRegion", LineConstructions::PerpendicularToRegion},
             {"mnuDrawParaLine", LineConstructions::ParallelLine},
             {"mnuDrawTangent", LineConstructions::TangentLines},
             {"mnuDrawBisector", LineConstructions::AngleBisector},
             {"mnuDrawCorner", FigureConstructions::CornerMark},
             {"mnuDraw3PC", FigureConstructions::CircleThrough3Points},
             {"mnuDraw2NQC", FigureConstructions::InternallyTangentCircle},
             {"mnuDrawArc3P", FigureConstructions::CircumcircularArc},
             {"mnuDrawArc1", FigureConstructions::CircularArc},
             {"mnuDraw2ArcOnCir", FigureConstructions::ArcOnCircle},
             {"mnuRegion", FigureConstructions::Polygon},
             {"mnuDrawMidP", PointConstructions::MiddlePoint},
             {"mnuDrawRegionVP", PointConstructions::VerticalExtensionPoint},
             {"mnuInterP", IntersectionCommand::IntersectionPoint},
             {"mnuEP", ConstructionDialogs::EquidistantPoints},
             {"mnuDraw23DCir", ConstructionDialogs::SpaceCircle},
             {"mnuDrawInterpP", ConstructionDialogs::DivisionPoint},
             {"mnuDrawDirP", ConstructionDialogs::FlexiblePoint},
             {"mnuDraw2Fan", DerivedSurfaceCommands::Sector},
             {"mnuDraw2Ribbon", DerivedSurfaceCommands::Ribbon},
             {"mnuDraw2IntLine", DerivedSurfaceCommands::IntersectingLine},
             {"mnuDraw2Sphere", DerivedSurfaceCommands::SphericalSurface}})
        dispatcher_.Bind(item, command);
    for (const auto& [item, kind] : std::initializer_list<std::pair<const char*, Centre>>{
             {"mnuTriWX", Centre::Circumcentre},
             {"mnuTriNX", Centre::Incentre},
             {"mnuTriCX", Centre::Orthocentre},
             {"mnuTriZX", Centre::Barycentre},
             {"mnuTriFM", Centre::Fermat}}) {
        const Centre centre = kind;
        dispatcher_.Bind(item, [centre] { PointConstructions::TriangleCentrePoint(centre); });
    }
}

void MainWindow::BindVideoCommands() {
    dispatcher_.Bind("mnuAMOptions", [] { Ui().ShowDialog("AnimationOptionsDialog", true); });
    dispatcher_.Bind("mnuAMSaveAVI", [] { Ui().ShowDialog("AviExportDialog", false); });
}

void MainWindow::BindHelpCommands() {
    dispatcher_.Bind("mnuHelpCon", [this] {
        if (FileCommands::Tutorial()) tools_.Reset();
    });
    for (const auto& page : kWebPages) {
        const QString address = QString::fromUtf8(page[1]);
        // An item with an empty address is greyed out and gets no handler. The lookup needs the
        // menus to be built already.
        if (QAction* action = Action(page[0])) action->setEnabled(!address.isEmpty());
        if (address.isEmpty()) continue;
        dispatcher_.Bind(page[0], [address] { QDesktopServices::openUrl(QUrl(address)); });
    }
    dispatcher_.Bind("mnuHelpAbout", [this] {
        // exec waits for the user while Run's busy scope is still open. If the wait cursor is up,
        // the arrow covers it until this handler ends.
        const BusyCursor::Lifted reading;
        AboutDialog about(QString::fromUtf8(NELVORA_HOME_URL), this);
        about.exec();
    });
}

void MainWindow::DoCommand(const std::string& name) {
    // Declared first and so destroyed last: the error message and the redraw request in Finished
    // both happen inside the scope.
    const BusyScope busy;
    try {
        dispatcher_.DoCommand(name);
    } catch (const std::bad_alloc&) {
        Ui().MsgBox("The command could not be completed: there is not enough memory.", UserInterface::Exclamation,
                    "Error");
    } catch (const std::exception&) {
        Ui().MsgBox("The command could not be completed.", UserInterface::Exclamation, "Error");
    }
    Finished();
}

void MainWindow::Run(std::string_view item) {
    const BusyScope busy;
    // bad_alloc derives from std::exception, so its handler has to stand first, or the memory
    // message would not be reached. Catching here also keeps a command's standard exceptions out
    // of Qt's event loop.
    try {
        dispatcher_.Run(item);
    } catch (const std::bad_alloc&) {
        Ui().MsgBox("The command could not be completed: there is not enough memory.", UserInterface::Exclamation,
                    "Error");
    } catch (const std::exception&) {
        Ui().MsgBox("The command could not be completed.", UserInterface::Exclamation, "Error");
    }
    // Reached after a failure too, since a command may have changed part of the document before it
    // threw.
    Finished();
}

// Whatever a command changed in the document or the view is shown at once, not at the next event
// that happens to redraw: painted as the command's busy scope ends.
void MainWindow::Finished() { ui_.RequestRedraw(); }

void MainWindow::Undo(bool redo) {
    // The tools are reset only if a step was really taken; with nothing to undo or redo they keep
    // their state. The redraw is asked for in both cases.
    if (redo ? DocumentIO::Redo() : DocumentIO::Undo()) tools_.Reset();
    Ui().RequestRedraw();
}

// Sets the controls from the document and the view instead of keeping track of clicks. Qt flips a
// checkable action by itself when it is clicked; this puts it back to the real state if the
// command failed or changed nothing.
void MainWindow::SyncState() {
    setWindowTitle(QString::fromStdString(FileCommands::WindowTitle()));
    ShowReport();
    for (const DisplayItem& display : kDisplayItems) {
        const bool on = ViewCommands::IsOn(display.flag);
        if (QAction* a = Action(display.viewItem)) a->setChecked(on);
        if (QAction* a = Action(display.popupItem)) a->setChecked(on);
        // The toolbar button works the other way round from the menu items: while the grid is on,
        // mnuViewGrid and mnuGraphShowGrid are checked and button 24 is up.
        if (QAction* b = Button(1, display.button)) b->setChecked(!on);
    }
    // The scene mode shown is the document's, whatever set it (the buttons, a file, undo, redo).
    const bool flat = Doc().view.gDimType == 1;
    // A gDimType of 1 means the 2D scene here; another value counts as 3D.
    if (QAction* b = Button(1, kScene2DButton)) b->setChecked(flat);
    if (QAction* b = Button(1, kScene3DButton)) b->setChecked(!flat);
    ShowSceneMode(flat);
    const bool canUndo = Doc().undo.CanUndo(), canRedo = Doc().undo.CanRedo();
    for (const char* item : {"mnuFUndo", "mnuGraphUndo"})
        if (QAction* a = Action(item)) a->setEnabled(canUndo);
    for (const char* item : {"mnuFRedo", "mnuGraphRedo"})
        if (QAction* a = Action(item)) a->setEnabled(canRedo);
    // Buttons 14 and 15 are fixed positions in the first toolbar, as 20 and 21 are, so inserting a
    // button or separator before them in the table means changing these numbers.
    if (QAction* b = Button(1, 14)) b->setEnabled(canUndo);
    if (QAction* b = Button(1, 15)) b->setEnabled(canRedo);
}

// Gives null for a name that has no menu action, which is why the callers test the result before
// using it.
QAction* MainWindow::Action(std::string_view item) const {
    const auto found = actions_.find(item);
    return found == actions_.end() ? nullptr : found->second;
}

QAction* MainWindow::Button(int toolbar, int index) const {
    // With 30 entries, index 30 gives element 29, and 0 or 31 gives null. The entry found may be a
    // separator, as these are counted too.
    if (toolbar < 1 || toolbar > 2 || index < 1 || index > int(buttons_[toolbar - 1].size())) return nullptr;
    return buttons_[toolbar - 1][size_t(index - 1)];
}

QToolBar* MainWindow::Toolbar(int toolbar) const {
    return toolbar == 1 || toolbar == 2 ? toolbars_[toolbar - 1] : nullptr;
}

QString MainWindow::StatusText() const { return status_->text(); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        try {
            for (int t = 1; t <= 2; ++t) {
                QToolBar* bar = toolbars_[t - 1];
                auto* widget = qobject_cast<QWidget*>(watched);
                // Takes moves over the bar itself or over a direct child of it; for anything else
                // this bar is passed over.
                if (!widget || (widget != bar && widget->parentWidget() != bar)) continue;
                const QPointF local = static_cast<QMouseEvent*>(event)->position();
                // Positions are relative to the widget under the mouse. A move at x = 5 in a
                // button that starts at 48 becomes 53 in the bar, which is what ShowHint compares
                // with.
                ShowHint(t, widget == bar ? local.toPoint() : widget->mapTo(bar, local.toPoint()));
            }
        } catch (const std::exception&) {
        }
    }
    // The event is passed on after the hint is shown, so the buttons still get their moves for
    // highlighting.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowSceneMode(bool flat) {
    static const QString flatHint = Text(ToolbarTable::Hint(1, kScene2DButton));
    static const QString spaceHint = Text(ToolbarTable::Hint(1, kScene3DButton));
    const QString shown = status_->text();
    // Replaces the text only if it is one of the two scene hints, as when the mouse still rests on
    // the button just pressed. Another hint or the ready text is left alone.
    if (shown == flatHint || shown == spaceHint) status_->setText(flat ? flatHint : spaceHint);
}

void MainWindow::ShowHint(int toolbar, QPoint inToolbar) {
    QToolBar* bar = toolbars_[toolbar - 1];
    // At the bar's very top edge or outside its height the status text stays as it was.
    if (!(0 < inToolbar.y() && inToolbar.y() < bar->height())) return;
    for (const ToolbarTable::Button& button : ToolbarTable::Buttons(toolbar)) {
        // A button without a hint is skipped, so the pointer over it ends at the ready text below,
        // as it does over a gap.
        if (button.hint.empty()) continue;
        QWidget* widget = bar->widgetForAction(Button(toolbar, button.index));
        if (!widget) continue;
        const QRect area = widget->geometry();
        // Both ends are left out: a button at 48 with a width of 23 answers to x from 49 to 70.
        // The height was already checked against the bar.
        if (area.left() < inToolbar.x() && inToolbar.x() < area.left() + area.width()) {
            status_->setText(Text(button.hint));
            return;
        }
    }
    status_->setText(Text(ToolbarTable::kReady));
}

bool MainWindow::PrintTo(QPrinter& printer) {
    // Redrawn first, so that the captured picture shows the document as it is now.
    canvas_->Redraw();
    return CanvasPrinter::Print(canvas_->CaptureClient(), printer);
}

void MainWindow::Print() {
    QPrinter printer;
    // With no default printer the page goes to a PDF file the user names, and an empty path, as
    // after a cancelled chooser, ends the command without a message. Otherwise the job goes to the
    // default printer without a question.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const std::string path = FileChooser::Save("Print to File", "(*.pdf)|*.pdf");
        if (path.empty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
    }
    if (!PrintTo(printer))
        Ui().MsgBox("The canvas could not be printed.", UserInterface::Exclamation, "Note");
}

void MainWindow::CopyAsBitmap() {
    const QImage frame = canvas_->CaptureClient();
    if (frame.isNull()) return;
    // Copies the frame from its left edge at full height, with the width that CopiedWidth works
    // out from the frame's own.
    QGuiApplication::clipboard()->setImage(frame.copy(0, 0, CanvasCapture::CopiedWidth(frame.width()), frame.height()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Stays true if ConfirmDiscard throws, so a failing check doesn't keep the window from
    // closing. Only a plain false from it makes the event be ignored.
    bool close = true;
    try {
        close = FileCommands::ConfirmDiscard();
    } catch (const std::exception&) {
    }
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
}
