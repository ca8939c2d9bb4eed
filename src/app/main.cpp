// Entry point of the program: the main window, started with the document named on the command line.
#include "app/MainWindow.h"
#include "tools/ObjectPlacing.h"
#include "window/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Every program using the core gives the dependency order its placing functions first, once.
    ObjectPlacing::Register();
    MainWindow window;
    window.show();
    // The application left only the arguments that are not Qt's own.
    window.Start(StartUp::CommandLine(argc, argv), QApplication::applicationFilePath().toStdString());
    return application.exec();
}
