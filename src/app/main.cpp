// Entry point of the program. Until the main window exists, a bare window shows the canvas of a new
// document; a document named on the command line is not read yet. "--3d" starts a 3D document.
#include "app/QtUserInterface.h"
#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "scene/ui/SceneCanvas.h"

#include <QApplication>
#include <QMainWindow>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(AppTitle::kText);
    window.resize(800, 600);
    QtUserInterface ui(&window);
    Doc().SetUi(&ui);
    if (application.arguments().contains("--3d")) {
        Doc().view.gDimType = 3;
        Doc().sceneView.NewDocument3D();
    } else {
        Doc().sceneView.NewDocument2D();
    }
    auto* canvas = new SceneCanvas(&window);
    canvas->SetViewDrag(Doc().view.gDimType == 3 ? SceneCanvas::ViewDrag::Rotate : SceneCanvas::ViewDrag::Move);
    Doc().sceneView.gRotType = 1;
    window.setCentralWidget(canvas);
    ui.SetRedrawHandler([canvas] { canvas->Redraw(); });
    window.show();
    const int status = application.exec();
    Doc().SetUi(nullptr);
    return status;
}
