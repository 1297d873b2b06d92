#pragma once

#include <QWidget>

// The game's single window.
class TQuirlanF : public QWidget {
    Q_OBJECT

public:
    explicit TQuirlanF(QWidget* parent = nullptr);
};
