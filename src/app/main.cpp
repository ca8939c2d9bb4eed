// Entry point of the program: the main window, started with the document named on the command line.
#include "app/MainWindow.h"
#include "tools/ObjectPlacing.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Every program using the core gives the dependency order its placing functions first, once.
    ObjectPlacing::Register();
    MainWindow window;
    window.show();
    window.Start(application.arguments().mid(1).join(QLatin1Char(' ')).toStdString(),
                 QApplication::applicationFilePath().toStdString());
    return application.exec();
}
