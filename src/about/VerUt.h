#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TVerForm;
}

namespace yoriyori {

// The About dialog: fixed texts and pictures and a Close button, at its designed
// place on the screen. Only the button takes the focus; Esc does not close it.
class TVerForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerForm(QWidget* owner);
    ~TVerForm() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TVerForm> ui;
};

} // namespace yoriyori
