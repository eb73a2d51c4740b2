#pragma once
// The saved-notes list of the cashier: find a held note by text, look into
// its items, continue it (the dialog answers it) or delete it (through the
// cashier's state; the list follows). A note that came from a work order
// can only be looked at and deleted here.
#include "data/kasir.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QMap>
#include <QWidget>

#include <optional>

class KasirPageState;

class IsiNotaTersimpan : public QWidget {
    Q_OBJECT

public:
    IsiNotaTersimpan(KasirPageState* state, bool simpanOtomatis, QWidget* parent = nullptr);

    QList<RingkasanDraft> tersaring() const;
    std::optional<RingkasanDraft> terpilih() const;
    // Moves the highlight by one row up (-1) or down (+1).
    void geser(int langkah);
    // The user highlights a note (a click, an arrow key).
    void sorot(qint64 id);
    void lanjutkan(const RingkasanDraft& d);
    QCoro::Task<void> hapus(RingkasanDraft d);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QCoro::Task<void> _muatIsi(qint64 id);
    void _segarkan();
    QWidget* _detail(const std::optional<RingkasanDraft>& d);

    KasirPageState* _state;
    bool _simpanOtomatis;
    QString _cari;
    std::optional<qint64> _idSorot;
    // A delete's answer was lost: the highlight stays on that note (none
    // while it is not listed) until the user highlights another.
    bool _sorotTetap = false;
    QMap<qint64, DraftKasir> _isi;
    QMap<qint64, QString> _galatIsi;
    QMap<qint64, bool> _memuat;

    Teks* _judul = nullptr;
    KolomCari* _kolomCari = nullptr;
    QLineEdit* _edit = nullptr;
    QScrollArea* _gulir = nullptr;
    QVBoxLayout* _daftar = nullptr;
    QVBoxLayout* _kolomDetail = nullptr;
    QWidget* _panelDetail = nullptr;
};

namespace dialog_nota_tersimpan {

// The note to continue, or none when the list was closed.
QCoro::Task<std::optional<RingkasanDraft>> tampilkan(QWidget* konteks, KasirPageState* state, bool simpanOtomatis);

} // namespace dialog_nota_tersimpan
