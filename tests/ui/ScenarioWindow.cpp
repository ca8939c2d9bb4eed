// Driving the main window as a user does.
#include "ui/ScenarioWindow.h"

#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/DocumentWriter.h"
#include "document/SelectionCounts.h"
#include "ui/ReadBackCheck.h"
#include "ui/WindowControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// Turns the steps of a scenario into input on a real MainWindow: menu items are triggered, while
// buttons, keys and canvas places get Qt test events sent to the window's handle. Finished
// commands end in CheckReadBack, which has the document examined whenever its text has changed.
// Dialogs, messages and pop-ups are answered by closures queued in answers_, so an answer has to
// be queued before the step that opens its window. Canvas places are in logical pixels and pass
// through InWindow; the document is global, so the constructor clears it before making the window.
QString Caption(const QAction& action) { return action.text().remove(QLatin1Char('&')); }

// Captions are compared without their mnemonic mark, so "&File" is found as "File". The submenu
// flag keeps an entry that opens a menu apart from a command with the same caption; the first
// match wins.
QAction* Find(const QList<QAction*>& actions, const QString& caption, bool submenu) {
    for (QAction* action : actions)
        if (Caption(*action) == caption && (action->menu() != nullptr) == submenu) return action;
    return nullptr;
}

// Whatever earlier tests left behind cannot reach the scenario: their posted events and deferred
// deletions are delivered now, windows they left shown are closed, the test library's mouse buttons
// are up again, and the document is emptied once more before the program starts.
void ClearWhatEarlierTestsLeft() {
    // Deferred deletions are sent explicitly because processEvents alone does not deliver them
    // outside a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) widget->close();
    // Qt Test remembers held buttons in a global, so a drag never released would turn the next
    // scenario's moves into drags.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    // The reset comes last, to drop also what the events and the closing windows did to the
    // document.
    Doc().Reset();
}

// What undo and the title tell of the document.
struct DocumentMarks {
    size_t undoSteps = 0;
    size_t redoSteps = 0;
    bool modified = false;

    // The marks are copied values, so a set taken before events run can be compared with one taken
    // after.
    static DocumentMarks Now() {
        const DocumentContainer& doc = Doc();
        return {doc.undo.gUndoNum(), doc.undo.gRedoNum(), doc.files.modified};
    }
    bool operator==(const DocumentMarks&) const = default;
};

// Lets a failed comparison print readable marks, such as "2 undo and 0 redo steps, modified".
std::ostream& operator<<(std::ostream& out, const DocumentMarks& marks) {
    return out << marks.undoSteps << " undo and " << marks.redoSteps << " redo steps"
               << (marks.modified ? ", modified" : ", unmodified");
}

// A toolbar button's action and its button.
std::pair<QAction*, QWidget*> ToolbarButton(MainWindow& window, const QString& key) {
    // Both results are null when neither toolbar has the key; callers must check them before use.
    for (int toolbar = 1; toolbar <= 2; ++toolbar)
        for (QAction* action : window.Toolbar(toolbar)->actions())
            if (action->objectName() == key) return {action, window.Toolbar(toolbar)->widgetForAction(action)};
    return {nullptr, nullptr};
}

}  // namespace

ScenarioWindow::ScenarioWindow(const std::string& document) {
    ClearWhatEarlierTestsLeft();
    // Qt's own file dialogs, which the scenarios fill in.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    window_ = std::make_unique<MainWindow>();
    // Listening to the action itself counts a command as reached whether a menu, a button or a
    // shortcut ran it. The key is copied because the list of controls is gone after the loop.
    for (const WindowControl& control : WindowControls(*window_)) {
        const std::string key = control.key;
        QObject::connect(control.action, &QAction::triggered, window_.get(), [this, key] { reached_.insert(key); });
    }
    window_->Start(document, "");
}

ScenarioWindow::~ScenarioWindow() = default;

// A viewport width above 0 shows that the canvas has been painted, which At needs for its
// projection. The wait ends as soon as that holds, or fails after 60 seconds.
bool ScenarioWindow::Show() {
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return false;
    // The user acts on what the first frame shows: it is drawn, and what showing set off has run.
    const bool drawn = QTest::qWaitFor([] { return Doc().canvas.viewport[2] > 0; }, 60000);
    Settle();
    return drawn;
}

// Walks down one menu per caption: for {"File", "New"}, "File" must open a submenu and "New",
// being last, must not. A caption not found fails the test and triggers nothing.
void ScenarioWindow::Menu(const QStringList& captions) {
    QList<QAction*> actions = window_->menuBar()->actions();
    QAction* action = nullptr;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const bool last = i + 1 == captions.size();
        action = Find(actions, captions[i], !last);
        if (!action) {
            ADD_FAILURE() << "no menu item " << captions.join(" > ").toStdString();
            return;
        }
        if (!last) actions = action->menu()->actions();
    }
    EXPECT_TRUE(action->isEnabled()) << captions.join(" > ").toStdString();
    // If the command runs a modal dialog, this returns only after the dialog has closed, so the
    // check below sees the finished command.
    action->trigger();
    CheckReadBack(captions.join(" > ").toStdString());
}

void ScenarioWindow::Button(const QString& key) {
    const auto [action, button] = ToolbarButton(*window_, key);
    ASSERT_TRUE(action && button) << "no toolbar button " << key.toStdString();
    EXPECT_TRUE(action->isEnabled()) << key.toStdString();
    // Of a drop-down button, its own part: the left of the arrow.
    const QPoint at(action->menu() ? button->width() / 3 : button->width() / 2, button->height() / 2);
    // A button 30 pixels wide is clicked at x 15, or at x 10 when it has a drop-down; DropDown
    // clicks its arrow at x 27.
    Mouse(QTest::MouseClick, Qt::LeftButton, button->mapTo(window_.get(), at));
    CheckReadBack("button " + key.toStdString());
}

void ScenarioWindow::DropDown(const QString& key, const QString& caption) {
    const auto [action, button] = ToolbarButton(*window_, key);
    ASSERT_TRUE(action && button && action->menu()) << "no drop-down button " << key.toStdString();
    // The choice is queued before the click, since the click is what opens the pop-up.
    Choose(caption);
    const QPoint arrow(button->width() - 3, button->height() / 2);
    Mouse(QTest::MouseClick, Qt::LeftButton, button->mapTo(window_.get(), arrow));
    CheckReadBack("drop-down " + key.toStdString() + " > " + caption.toStdString());
}

void ScenarioWindow::Keys(const QKeySequence& keys) {
    // The display has no window manager to give the focus back after a dialog: take it as the
    // user's click on the title bar would.
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Sent to the window's handle rather than to a widget, so that Qt finds the shortcut or the
    // focused widget itself.
    QTest::keySequence(window_->windowHandle(), keys);
    CheckReadBack("keys " + keys.toString().toStdString());
}

QPoint ScenarioWindow::InWindow(QPoint onCanvas) const { return window_->Canvas()->mapTo(window_.get(), onCanvas); }

// Runs pending events and fails if they alter the undo or redo counts or the modified flag; paints
// and other idle work must leave these as they are.
void ScenarioWindow::Settle() {
    const DocumentMarks before = DocumentMarks::Now();
    QCoreApplication::processEvents();
    const DocumentMarks after = DocumentMarks::Now();
    EXPECT_EQ(after, before) << "the document changed while the user did nothing";
}

// Pending events run first, as they may still change the view. Project counts device pixels from
// the bottom: with a viewport 1200 high and a ratio of 2, (500, 300) becomes (250, 450).
QPoint ScenarioWindow::At(double x, double y, double z) {
    Settle();
    const CanvasState& canvas = Doc().canvas;
    double wx = 0, wy = 0;
    EXPECT_TRUE(canvas.Project(x, y, z, wx, wy));
    const double ratio = window_->Canvas()->devicePixelRatioF();
    return {int(std::lround(wx / ratio)), int(std::lround((canvas.viewport[3] - wy) / ratio))};
}

// Roughly the reverse of At, but without settling first. One pixel covers a whole line of sight,
// so the point at window depth 0.5 is taken and its z dropped; where x and y vary with depth, the
// result holds for that depth only.
QPointF ScenarioWindow::Scene(QPoint at) {
    const CanvasState& canvas = Doc().canvas;
    double wx = 0, wy = 0, x = 0, y = 0, z = 0;
    canvas.WindowPoint(at.x(), at.y(), wx, wy);
    EXPECT_TRUE(canvas.Unproject(wx, wy, 0.5, x, y, z));
    return {x, y};
}

void ScenarioWindow::Mouse(QTest::MouseAction action, Qt::MouseButton button, QPoint at) {
    // Qt drops a move to where the pointer already is; a hand on the mouse moves it a little.
    if (action == QTest::MouseMove && at == pointer_) QTest::mouseMove(window_->windowHandle(), at + QPoint(1, 0));
    // Presses and releases are remembered too, so a move to the place just clicked is also nudged.
    pointer_ = at;
    QTest::mouseEvent(action, window_->windowHandle(), button, {}, at);
}

void ScenarioWindow::Click(QPoint at) {
    Mouse(QTest::MouseClick, Qt::LeftButton, InWindow(at));
    CheckReadBack("click");
}

void ScenarioWindow::DoubleClick(QPoint at) {
    Mouse(QTest::MouseDClick, Qt::LeftButton, InWindow(at));
    CheckReadBack("double click");
}

// A move alone completes no command, so no read-back check follows it.
void ScenarioWindow::Hover(QPoint at) { Mouse(QTest::MouseMove, Qt::NoButton, InWindow(at)); }

// The moves are evenly spaced and the last lands exactly on the end: from (100, 100) to (180, 140)
// they pass (120, 110), (140, 120) and (160, 130). Without release the button stays down and
// nothing is checked until the caller uses Release.
void ScenarioWindow::Drag(QPoint from, QPoint to, bool release) {
    Mouse(QTest::MousePress, Qt::LeftButton, InWindow(from));
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) Mouse(QTest::MouseMove, Qt::NoButton, InWindow(from + (to - from) * i / kSteps));
    if (release) Release(to);
}

void ScenarioWindow::Release(QPoint at) {
    Mouse(QTest::MouseRelease, Qt::LeftButton, InWindow(at));
    CheckReadBack("drag's release");
}

void ScenarioWindow::RightClick(QPoint at) {
    Mouse(QTest::MouseClick, Qt::RightButton, InWindow(at));
    CheckReadBack("right click");
}

void ScenarioWindow::RightClickFunctionList() {
    QWidget* list = window_->FunctionList()->viewport();
    Mouse(QTest::MouseClick, Qt::RightButton, list->mapTo(window_.get(), QPoint(list->width() / 2, 10)));
    CheckReadBack("right click on the function list");
}

// An unchanged text is not checked again, which spares writing and opening a file after each
// click. The text is remembered even after a fault, so the fault is reported once, under the
// action that brought it.
void ScenarioWindow::CheckReadBack(const std::string& action) {
    const std::string text = DocumentIO::GetUndoVar();
    if (text == checked_) return;
    const std::string fault = ReadBackCheck::Fault(Path("checked.qzl").toStdString());
    EXPECT_TRUE(fault.empty()) << "after " << action << ": " << fault;
    checked_ = text;
}

// The closure runs later, when the box is open, so it holds its own copies of the text and button.
void ScenarioWindow::AnswerMessage(const QString& text, QMessageBox::StandardButton button) {
    answers_.Next("message \"" + text.toStdString() + "\"", [text, button](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(box, nullptr) << "not a message box: " << widget.windowTitle().toStdString();
        EXPECT_EQ(box->text(), text);
        QAbstractButton* chosen = box->button(button);
        ASSERT_NE(chosen, nullptr) << "the message has no such button";
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
}

// The folder the dialog opened in is stored before the path is typed. It is written only when the
// dialog is answered, so the caller's string must live until then.
void ScenarioWindow::AnswerFile(const QString& path, QString* folder) {
    answers_.Next("file dialog for " + path.toStdString(), [path, folder](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr) << "not a file dialog: " << widget.windowTitle().toStdString();
        if (folder) *folder = dialog->directory().absolutePath();
        // The path typed into the file name box, then the dialog's button.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // QFileDialog makes accept() protected, so it is called through QDialog; being virtual, it
        // still runs the file dialog's own version, which keeps the dialog open if it refuses the
        // path.
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_FALSE(dialog->isVisible()) << "the file dialog refused " << path.toStdString();
    });
}

// Nothing here closes the dialog, so fill has to do that as well.
void ScenarioWindow::AnswerDialog(const QString& title, std::function<void(QDialog&)> fill) {
    answers_.Next("dialog \"" + title.toStdString() + "\"", [title, fill](QWidget& widget) {
        auto* dialog = qobject_cast<QDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->windowTitle(), title);
        fill(*dialog);
    });
}

void ScenarioWindow::Choose(const QString& caption) {
    answers_.Next("pop-up entry " + caption.toStdString(), [caption](QWidget& widget) {
        auto* menu = qobject_cast<QMenu*>(&widget);
        ASSERT_NE(menu, nullptr) << "not a pop-up menu: " << widget.metaObject()->className();
        QAction* entry = Find(menu->actions(), caption, false);
        ASSERT_NE(entry, nullptr) << "no entry " << caption.toStdString();
        // Clicks the middle of the entry's rectangle, so the menu itself picks the entry as it
        // would for a user.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
}

CanvasFrame ScenarioWindow::Frame() {
    // The paint the last events asked for, into the canvas's framebuffer.
    Settle();
    MainCanvas* canvas = window_->Canvas();
    const qreal ratio = canvas->devicePixelRatioF();
    const QSize size(int(std::lround(canvas->width() * ratio)), int(std::lround(canvas->height() * ratio)));
    return CanvasFrame(
        [canvas, size](QRect device) {
            QImage pixels(device.size(), QImage::Format_RGBA8888);
            canvas->makeCurrent();
            // GL counts rows from the bottom: in a frame 600 high, a rectangle with top 10 and
            // height 20 has bottom 29, so reading starts at row 599 - 29 = 570. Four bytes a pixel
            // leave no padding between rows.
            canvas->context()->functions()->glReadPixels(device.x(), size.height() - 1 - device.bottom(),
                                                         device.width(), device.height(), GL_RGBA,
                                                         GL_UNSIGNED_BYTE, pixels.bits());
            canvas->doneCurrent();
            return pixels.mirrored();  // GL's rows run upwards
        },
        size, ratio);
}

// Expects File > New to ask about saving; if it does not, the queued answer stays unused and the
// scenario test fails at its end.
void ScenarioWindow::NewDocument() {
    AnswerMessage("Save changes to file?", QMessageBox::No);
    Menu({"File", "New"});
    // What the scenario does next starts from an empty document with nothing to save or undo.
    EXPECT_EQ(DocumentQueries::ObjectCount(), 0);
    const UndoStacks& undo = Doc().undo;
    EXPECT_FALSE(Doc().files.modified || undo.CanUndo() || undo.CanRedo()) << "after File > New: " << DocumentMarks::Now();
}
