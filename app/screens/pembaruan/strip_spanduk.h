#pragma once
// One banner line under the top bar (an available update, an announcement):
// a bold title and an optional body on the banner's colours, at most two
// lines, an optional action link and a close mark (when it can be closed).
#include "widgets/sorot.h"

#include <QColor>
#include <QWidget>

#include <optional>

class StripSpanduk : public QWidget {
    Q_OBJECT
public:
    struct Warna {
        QColor latar;
        QColor teks;
    };
    struct Param {
        Warna warna;
        QString judul;
        std::optional<QString> isi{};
        Aksi saatTutup{};
        QString kunciTutup{};
        std::optional<QString> teksAksi{};
        Aksi aksi{};
    };

    explicit StripSpanduk(Param p, QWidget* parent = nullptr);
    const Param& param() const { return _p; }
    // The text as laid out: the title, then "  ·  " and the body.
    QString teks() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Param _p;
};
