// The About box: the program's name and version, and OK.
#pragma once

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // homePage: the address the label opens; empty shows none.
    AboutDialog(const QString& homePage, QWidget* parent = nullptr);
};
