// The splash window showing INTROHI.JPG while the program starts.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace tarvo {

// The splash: a borderless black window showing INTROHI.JPG while the
// program starts. Without the picture it is never shown.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(const QString &picturePath);
    bool present() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace tarvo
