// The main window: menus, the two toolbars with their status hints, the canvas and the commands
// behind them. Every menu item, toolbar button and named command runs a handler bound to the menu
// item's name in one dispatcher; items of parts not built yet are present and do nothing.
#pragma once

#include "app/QtUserInterface.h"
#include "tools/CanvasTools.h"
#include "tools/ui/TextForm.h"
#include "video/FrameGenerator.h"
#include "window/CanvasInput.h"
#include "window/CommandDispatcher.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class MainCanvas;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPrinter;
class QToolBar;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence, once the window is shown: argument is the command line's document
    // (empty for none), programPath the running program (for the file association; empty: none).
    void Start(const std::string& argument, const std::string& programPath);

    // Runs a named command as a command button does. A command runs as busy work (BusyScope): the
    // wait cursor shows until the window is painted with what it did.
    void DoCommand(const std::string& name);
    // Runs the click handler of a menu item, as DoCommand does; no exception leaves it.
    void Run(std::string_view item);

    // Prints the canvas on this printer; false when it failed.
    bool PrintTo(QPrinter& printer);

    CommandDispatcher& Dispatcher() { return dispatcher_; }
    CanvasTools& Tools() { return tools_; }
    CanvasInput& Input() { return input_; }
    MainCanvas* Canvas() const { return canvas_; }
    // A menu item by its name ("mnuViewAxis"), or a toolbar button by toolbar and index.
    QAction* Action(std::string_view item) const;
    QAction* Button(int toolbar, int index) const;
    QToolBar* Toolbar(int toolbar) const;
    QMenu* PopupMenu() const { return graphEdit_; }
    QMenu* FunctionListMenu() const { return funEdit_; }
    QListWidget* FunctionList() const { return functionList_; }
    QString StatusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildFunctionList();
    // Shows the curves' report in the result box.
    void ShowReport();
    void BindCommands();
    void BindFileCommands();
    void BindEditCommands();
    void BindViewCommands();
    void BindDrawCommands();
    void BindConstructionCommands();
    void BindHelpCommands();
    void BindVideoCommands();
    void PlayerPressed();
    // Title, check marks, display buttons and Undo/Redo from the document's state.
    void SyncState();
    // After every command: the canvas redrawn, then SyncState.
    void Finished();
    void ShowHint(int toolbar, QPoint inToolbar);
    // A status line naming a scene mode names the one shown (undo, redo or a file may change it).
    void ShowSceneMode(bool flat);
    void Print();
    void CopyAsBitmap();
    void Undo(bool redo);

    QtUserInterface ui_{this};
    TextForm textForm_{this};
    CanvasTools tools_{textForm_};
    CanvasInput input_{tools_};
    CommandDispatcher dispatcher_;
    // The frame timer of the video export: each tick captures the canvas.
    FrameGenerator frames_;
    MainCanvas* canvas_ = nullptr;
    QMenu* graphEdit_ = nullptr;
    QMenu* funEdit_ = nullptr;
    QListWidget* functionList_ = nullptr;
    class QPlainTextEdit* result_ = nullptr;
    QLabel* status_ = nullptr;
    QToolBar* toolbars_[2] = {nullptr, nullptr};
    std::vector<QAction*> buttons_[2];
    std::map<std::string, QAction*, std::less<>> actions_;
};
