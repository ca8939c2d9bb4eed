// The make-up the line, circle and arc property forms share: a tab with the figure's label, its two
// Hide boxes and rows of its own, the outline tab (colour, style, width), then OK and Cancel over the
// dialog's logic. The logic has Label, HideLabel, Hide, the outline fields OutlineTab reads,
// Form_Load() and Ok().
#pragma once

#include "common/ui/FormParts.h"
#include "window/ui/OutlineTab.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <string>

template <class Logic>
class FigurePropertiesForm : public QDialog {
protected:
    // figure is the kind's caption ("Line"): the title is "<figure> Properties", the first tab
    // "<figure>", its Hide box "Hide <figure>". Loads the logic and makes the label row.
    FigurePropertiesForm(const char* figure, QWidget* parent) : QDialog(parent), figure_(figure) {
        setWindowTitle(QString::fromStdString(figure_ + " Properties"));
        logic_.Form_Load();
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("tabs");
        tab_ = new QWidget;
        label_ = FormParts::Text(tab_, "label", logic_.Label);
        rows_ = new QFormLayout(tab_);
        rows_->addRow(QStringLiteral("Label"), label_);
    }

    // The figure's tab, parent of the subclass's own rows, and a row added to it.
    QWidget* Tab() const { return tab_; }
    void AddRow(QWidget* row) { rows_->addRow(row); }

    // "Hide Label" and "Hide <figure>", at the place the subclass calls this.
    void AddHideRows() {
        const std::string name = "hide" + figure_, caption = "Hide " + figure_;
        hideLabel_ = FormParts::Check(tab_, "hideLabel", "Hide Label", logic_.HideLabel);
        hide_ = FormParts::Check(tab_, name.c_str(), caption.c_str(), logic_.Hide);
        rows_->addRow(hideLabel_);
        rows_->addRow(hide_);
    }

    // The outline tab, then OK and Cancel; OK runs readOwn to take the subclass's rows into the logic.
    void Finish(std::function<void()> readOwn) {
        tabs_->addTab(tab_, QString::fromStdString(figure_));
        auto* outline = new OutlineTab(logic_);
        tabs_->addTab(outline, QStringLiteral("Properties"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(tabs_);
        layout->addLayout(FormParts::OkCancel(this, [this, outline, readOwn = std::move(readOwn)] {
            logic_.Label = FormParts::Std(label_->text());
            logic_.HideLabel = hideLabel_->isChecked();
            logic_.Hide = hide_->isChecked();
            readOwn();
            outline->CopyInto(logic_);
            return logic_.Ok();
        }));
    }

    Logic logic_;

private:
    std::string figure_;
    QTabWidget* tabs_ = nullptr;
    QWidget* tab_ = nullptr;
    QFormLayout* rows_ = nullptr;
    QLineEdit* label_ = nullptr;
    QCheckBox* hideLabel_ = nullptr;
    QCheckBox* hide_ = nullptr;
};
