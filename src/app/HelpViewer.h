#pragma once

#include <QWidget>

class QTextBrowser;

namespace yoriyori {

// The tool's own viewer for its help file, in place of the Windows Help viewer: shows
// an HTML help file with its title in the caption and follows the links inside it.
// It closes with its close box or Esc, and deletes itself when closed.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& helpFile, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

} // namespace yoriyori
