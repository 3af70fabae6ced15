// The terms window: shown modally from the main window's credits line,
// hidden again on closing, so text typed into it stays until the program ends.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormLizenz : public QDialog
{
    Q_OBJECT

public:
    explicit TFormLizenz(QWidget* parent = nullptr);

private:
    void BtCloseClick();

    QPlainTextEdit* Memo1;
    QPushButton* BtClose;
};
