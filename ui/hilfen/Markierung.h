#pragma once

#include <QWidget>

namespace quirlan {

// A yellow frame around a control, to point the pupil at it. Clicks go through to the control.
class Markierung : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb Rahmenfarbe = 0xFFFF00; // clYellow

    explicit Markierung(QWidget* parent = nullptr);

    // Frames the control, or hides the frame for nullptr.
    void Umrahmen(QWidget* steuerelement);
    [[nodiscard]] QWidget* Umrahmt() const { return umrahmt_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* umrahmt_ = nullptr;
};

} // namespace quirlan
