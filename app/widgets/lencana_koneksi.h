#pragma once
// The top bar's connection badge: "Online" in green or "Offline" in red,
// following koneksi::koneksiTerputus; a click runs saatTekan (checking again).
#include "widgets/sorot.h"

class LencanaKoneksi : public Sorot {
    Q_OBJECT
public:
    explicit LencanaKoneksi(Aksi saatTekan = {}, QWidget* parent = nullptr);

    bool terputus() const;
    QString teks() const;
    // The tooltip for the current state.
    QString petunjuk() const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
};
