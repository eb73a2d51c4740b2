#pragma once
// The purchasing page without its widgets: which of its two views shows
// (purchase orders or direct purchases) and which of them this user may
// open. Each view is offered only to holders of its own read key; a user
// with one of them starts on it.
#include "data/pengguna.h"

#include <QObject>

#include <optional>

class PembelianPageState : public QObject {
    Q_OBJECT
public:
    explicit PembelianPageState(const std::optional<PenggunaContoh>& pengguna, QObject* parent = nullptr);

    bool bolehPo() const { return _bolehPo; }
    bool bolehBelanja() const { return _bolehBelanja; }
    // True: the direct-purchase view shows.
    bool belanja() const { return _belanja; }
    // Chooses a view; one the user may not open is refused.
    void aturBelanja(bool belanja);

Q_SIGNALS:
    // The view changed: the other one is discarded.
    void tampilanBerubah();

private:
    bool _bolehPo = false;
    bool _bolehBelanja = false;
    bool _belanja = false;
};
