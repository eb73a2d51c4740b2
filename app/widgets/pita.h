#pragma once
// A band with a fill and 1 px lines along its top and/or bottom; the lines
// sit inside the band, outside the padding. The base of headers, footers,
// detail rows, the pager and the status bar.
#include <QColor>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

class Pita : public QWidget {
    Q_OBJECT
public:
    struct Garis {
        std::optional<QColor> atas{};
        std::optional<QColor> bawah{};
    };
    Pita(QColor isi, Garis garis, QWidget* parent = nullptr);
    // Content margins: the padding plus the lines.
    QMargins tepi(QMargins pad) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor _isi;
    Garis _garis;
};

// An element of a row: a text (styled by its owner) or a widget.
struct Unsur {
    QString teks;
    QWidget* widget = nullptr;
    Unsur(QString t) : teks(std::move(t)) {}
    Unsur(const char* t) : teks(QString::fromUtf8(t)) {}
    Unsur(QWidget* w) : widget(w) {}
};
