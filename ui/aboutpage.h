// The About page: the picture, the About text and the web site button.
#pragma once

#include <QFrame>
#include <QUrl>
#include <filesystem>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ondrix {

inline constexpr const char *kAboutFileName = "Ondrix.txt";
inline constexpr const char *kWebsiteAddress = "https://ondrix.example.org/";

class AboutPage : public QFrame {
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent);

    // Reads the whole file into the text box; a missing or unreadable file leaves it empty.
    void LoadAboutText(const std::filesystem::path &file);
    void cmdWebsite_Click();

    QLabel *Picture2;
    QPlainTextEdit *Text1;
    QPushButton *cmdWebsite;
};

}  // namespace ondrix
