#pragma once
// The ledger tab's table: the header, the movements of the chosen account
// (ModelDaftar painted by DelegasiMutasi; rows take no selection), the
// texts in their place (the accounts' or the ledger's failure, loading,
// "Pilih akun.", nothing in the period) and the footer with the count (amber
// when the service sent only the newest rows) and what the figures follow.
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/kolom_tumbuh.h"

class DelegasiMutasi : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiMutasi(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarMutasi : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarMutasi(KasBankPageState* s, QWidget* parent = nullptr);
    ModelDaftar<BarisMutasi>* model() const;
    Teks* jumlah() const { return _jumlah; }
    Teks* catatan() const { return _catatan; }

private:
    void _segarkan();

    KasBankPageState* _s;
    Teks* _jumlah = nullptr;
    Teks* _catatan = nullptr;
};
