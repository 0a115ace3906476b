// SPDX-License-Identifier: MIT
// The About page: the picture, the About text and the web site button.
#pragma once

#include <QFrame>
#include <QImage>
#include <QUrl>
#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace ondrix {

inline constexpr const char *kWebsiteAddress = "https://ondrix.example.org/";

// A borderless box that shows a picture at its own size and holds other controls on it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QImage picture, QWidget *parent);
    void SetPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

class AboutPage : public QFrame {
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent);

    // Reads the file into the text box; a missing or unreadable file leaves it empty.
    void LoadAboutText(const std::filesystem::path &file);

    // The picture again, for a screen of another pixel ratio.
    void UsePixelRatio(qreal devicePixelRatio);

    // The controls that Tab visits, in reading order.
    QWidgetList FocusOrder() const;

private:
    void cmdWebsite_Click();

    PictureBox *Picture2;
    QPlainTextEdit *Text1;
    QPushButton *cmdWebsite;
};

}  // namespace ondrix
