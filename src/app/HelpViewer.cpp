/*
 * Shows an HTML help file in a text browser that fills a window of its own, with a caption that
 * follows the page on view.
 */
#include "HelpViewer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace yoriyori {

namespace {

constexpr QSize kViewerSize(560, 480);

} // namespace

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    // Connected before setSource, so that the first page sets the caption too; a page without a
    // title shows its file name.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QFileInfo(browser_->source().toLocalFile()).fileName() : title);
    });
    // The help file's name ends in .hlp, so say that it holds HTML.
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()), QTextDocument::HtmlResource);
    // A file that cannot be read leaves the document empty, which is how the failure is noticed
    // here.
    if (browser_->toPlainText().isEmpty())
        browser_->setPlainText(tr("ヘルプファイル %1 を開くことができませんでした。").arg(helpFile));
    resize(kViewerSize);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace yoriyori
