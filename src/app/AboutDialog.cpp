// The About box.
#include "app/AboutDialog.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Builds a modal box with the title, the version, an optional link to the home page and a button
// that accepts the dialog. The link row is left out when homePage is empty, and a click on it
// opens the address in the desktop's browser.
AboutDialog::AboutDialog(const QString& homePage, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Nelvora"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Nelvora"));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(QFont(QStringLiteral("Times New Roman"), 20));
    layout->addWidget(title);
    auto* version = new QLabel(QStringLiteral("Version 3.0.1"));
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    if (!homePage.isEmpty()) {
        // The label reads this as rich text, so the address is escaped first: an & in it becomes
        // &amp;. The one argument fills both %1 places, the target and the visible text.
        auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(homePage.toHtmlEscaped()));
        link->setObjectName(QStringLiteral("lblHomePage"));
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        connect(link, &QLabel::linkActivated, this, [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
        layout->addWidget(link);
    }
    auto* ok = new QPushButton(QStringLiteral("O K"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}
