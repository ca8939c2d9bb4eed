// The user interface of core code, answered with Qt message boxes, file dialogs and canvas updates.
#pragma once

#include "app/BusyCursor.h"
#include "app/ClosedWindowWatch.h"
#include "common/UserInterface.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameGenerator;
class QWidget;
class QDialog;

class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}

    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override;
    std::string GetOpenFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override;
    std::string GetSaveFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override;
    OpenAnswer GetOpenFile(const OpenRequest& request) override;
    void EnableUndoRedo(bool canUndo, bool canRedo) override;
    bool ShowDialog(const std::string& name, bool modal) override;
    bool ChooseColor(int32_t& colour) override;
    bool OpenAddress(const std::string& address) override;
    // A wait cursor for each work begun and not ended; the user is asked under the arrow. Before the
    // outermost work goes on, and again after each question, the window is painted over a window
    // that closed (a menu, the question's, a dialog). A redraw asked for meanwhile is shown, once the
    // outermost work ends, under the wait cursor still: the window painted over a window closed
    // meanwhile (such as the dialog whose OK ran it), then the new scene.
    void BeginBusy() override;
    void EndBusy() override;
    // A player was clicked on the canvas: the open animation dialog of the kind gAniType names
    // takes it as the player that receives its animation.
    void PlayerPicked(const std::string& id);

    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetRedrawHandler(std::function<void()> handler) { redraw_ = std::move(handler); }
    // Paints the whole window with the scene shown last (over a window that closed).
    void SetPaintOverHandler(std::function<void()> handler) { paintOver_ = std::move(handler); }
    // Shows the scene the last redraw asked for now (the end of a busy work).
    void SetPaintHandler(std::function<void()> handler) { paint_ = std::move(handler); }
    // The main window enables its Undo and Redo actions here.
    void SetUndoRedoHandler(std::function<void(bool, bool)> handler) { undoRedo_ = std::move(handler); }
    // The frame timer the video export form runs.
    void SetFrameGenerator(FrameGenerator* frames) { frames_ = frames; }
    // Deletes the modeless forms still open (the main window's end, before what they use goes).
    void DeleteModeless();

private:
    bool ShowModeless(const std::string& name);
    // The arrow while the user is asked; once asked, the wait cursor again and the window painted over
    // the question's window before the work goes on.
    class Question {
    public:
        explicit Question(QtUserInterface& ui) : ui_(ui) { lifted_.emplace(); }
        ~Question();
        Question(const Question&) = delete;
        Question& operator=(const Question&) = delete;

    private:
        QtUserInterface& ui_;
        std::optional<BusyCursor::Lifted> lifted_;
    };
    // While busy, paints the window over a window that closed.
    void PaintOverClosed();

    QWidget* parent_;
    std::map<std::string, QPointer<QDialog>> modeless_;
    std::function<void()> redraw_;
    std::function<void()> paintOver_;
    std::function<void()> paint_;
    std::vector<std::unique_ptr<BusyCursor>> busy_;
    ClosedWindowWatch closed_;
    bool paintPending_ = false;
    std::function<void(bool, bool)> undoRedo_;
    FrameGenerator* frames_ = nullptr;
};
