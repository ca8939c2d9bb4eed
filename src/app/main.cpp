// Entry point of the program.
#include "app/QtUserInterface.h"
#include "common/AppTitle.h"
#include "document/DocumentContainer.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(AppTitle::kText);
    window.resize(800, 600);
    QtUserInterface ui(&window);
    Doc().SetUi(&ui);
    window.show();
    const int status = application.exec();
    Doc().SetUi(nullptr);
    return status;
}
