#include "VerUt.h"

#include "DesignedMetrics.h"
#include "ui_VerForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

namespace yoriyori {

namespace {

// Where the dialog was designed to open (its outer frame), wherever the main window is.
constexpr QPoint kDesignPosition(227, 209);

} // namespace

TVerForm::TVerForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TVerForm>())
{
    ui->setupUi(this);
    fitDesignedFont(*this);
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Labels size themselves to their text; the designed sizes are those of the texts.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->pixmap().isNull()) label->adjustSize();
    setFixedSize(size());
    move(kDesignPosition);
    ui->BitBtn1->setFocus();
}

TVerForm::~TVerForm() = default;

void TVerForm::keyPressEvent(QKeyEvent* event)
{
    // The dialog handles no keys of its own: Esc leaves it open.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

} // namespace yoriyori
