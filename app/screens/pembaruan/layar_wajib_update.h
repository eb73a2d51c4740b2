#pragma once
// The mandatory-update screen the root view lays over everything: only the
// download link and the window buttons stay usable. It follows the latest
// answer while that one says the update is mandatory.
#include "data/pembaruan.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

class PembukaTautan;

class LayarWajibUpdate : public QWidget {
    Q_OBJECT
public:
    // pembuka: opens and copies the download link; the system's without one.
    explicit LayarWajibUpdate(InfoPembaruan info, PembukaTautan* pembuka = nullptr, QWidget* parent = nullptr);

    const InfoPembaruan& info() const { return _info; }
    // The error line, empty while none is shown.
    QString galat() const;
    // "Unduh pembaruan": opens the link, or copies it and says so.
    void unduh();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void _bangun();

    InfoPembaruan _info;
    PembukaTautan* _pembuka;
    QString _galat;
    QWidget* _kotak = nullptr;
    QVBoxLayout* _tengah = nullptr;
};
