// What a screen reader needs beyond Qt's own widgets: the main window seen
// as a window, and messages told while the focus stays in the answer box.
#pragma once

#include <QWidget>

// Tells a screen reader a message. Qt 6.4 has no announcement event, and a
// change of the focused box's own name is not spoken; what a screen reader
// does speak is an object of the role "notification" that shows itself. So
// this is one: a single pixel that paints nothing. It shows itself with the
// first message and tells every later one by announcing itself shown again;
// hiding it in between would be simpler, but Orca 43 stops answering on the
// hide of a notification. Without an assistive technology listening it stays
// hidden.
class TAnsage : public QWidget
{
    Q_OBJECT

public:
    explicit TAnsage(QWidget* fenster);
    void Sagen(const QString& text);
};

// Lets Qt find the accessible interfaces of the messages and of the main
// window as a window; done once, at start-up.
void Zugang_einrichten();
