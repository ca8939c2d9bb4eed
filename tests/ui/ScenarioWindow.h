// The program's real main window under a scenario: started as the program starts (with the
// tutorial, or with a document named on the command line), shown, and driven as a user drives it:
// menu items found by their captions, toolbar buttons clicked, keys typed, the canvas clicked and
// dragged through the window, dialogs and pop-up menus answered when they open. It records which
// menu items and buttons were triggered, and reads the canvas back. After every action that changed
// the document's text, the document passes ReadBackCheck.
#pragma once

#include "ui/CanvasFrame.h"
#include "ui/DialogAnswers.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>

class QDialog;
class MainWindow;

class ScenarioWindow {
public:
    // document: the file the program is started with; empty starts with the tutorial.
    explicit ScenarioWindow(const std::string& document = {});
    ~ScenarioWindow();

    // Shows the window and waits for its first frame; false when the display did not show it.
    bool Show();

    MainWindow& Window() { return *window_; }
    // The keys of the menu items and buttons triggered so far (see WindowControls).
    const std::set<std::string>& Reached() const { return reached_; }
    // A file in the scenario's own folder.
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Triggers the menu item found by its captions from the menu bar ({"Edit", "Delete"}).
    void Menu(const QStringList& captions);
    // Clicks a toolbar button by its key (of a drop-down button: its own part).
    void Button(const QString& key);
    // Opens a drop-down button's list and chooses an entry by its caption.
    void DropDown(const QString& key, const QString& caption);
    // Types a key sequence on the window ("Ctrl+Z").
    void Keys(const QKeySequence& keys);

    // Canvas positions are logical pixels of the canvas. Where the last frame drew a scene point:
    QPoint At(double x, double y, double z = 0);
    // The scene point of the document plane z = 0 under a canvas position, in a 2D scene.
    QPointF Scene(QPoint at);
    void Click(QPoint at);
    void DoubleClick(QPoint at);
    void Hover(QPoint at);
    // A left-button drag in steps; without the release the button stays down.
    void Drag(QPoint from, QPoint to, bool release = true);
    void Release(QPoint at);
    void RightClick(QPoint at);
    // A right click on the function list beside the canvas.
    void RightClickFunctionList();

    // Answers for what the next actions open, in order.
    void AnswerMessage(const QString& text, QMessageBox::StandardButton button);
    // A file dialog: the path typed and accepted; folder, when given, receives the folder it opened in.
    void AnswerFile(const QString& path, QString* folder = nullptr);
    // A dialog with that title: fill works its controls and presses its buttons.
    void AnswerDialog(const QString& title, std::function<void(QDialog&)> fill);
    // The pop-up menu that opens: the entry with that caption is clicked.
    void Choose(const QString& caption);
    DialogAnswers& Answers() { return answers_; }

    // The canvas as drawn: each question to the frame reads the canvas when it is asked.
    CanvasFrame Frame();

    // File > New, the question about saving the shown document answered No.
    void NewDocument();

private:
    // Delivers what earlier steps left queued (paints, deferred messages). The user does nothing
    // meanwhile, so nothing may record an undo step or mark the document changed.
    void Settle();
    QPoint InWindow(QPoint onCanvas) const;
    // Every pointer event goes through here (window coordinates), so that a move knows where it starts.
    void Mouse(QTest::MouseAction action, Qt::MouseButton button, QPoint inWindow);
    // The document after the action named, when its text changed since the last check.
    void CheckReadBack(const std::string& action);

    QTemporaryDir folder_;
    std::set<std::string> reached_;
    QPoint pointer_{-1, -1};  // in the window
    DialogAnswers answers_;
    std::string checked_;  // the text the last check passed
    std::unique_ptr<MainWindow> window_;
};
