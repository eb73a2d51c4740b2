#pragma once
// The purchase-order view without its widgets: the list of orders by
// status tab, search and page with its indicators, the selection with the
// loaded order, deleting a draft or cancelling an order on a second click,
// and printing on A4. The view's panels read it and refresh on its signals;
// the rows, paging, search and selection are its list (daftar()).
//
// Public names are the view rules' names without their leading underscore.
#include "data/form_po.h"
#include "data/label_po.h"
#include "data/pembelian.h"
#include "data/terima_po.h"
#include "screens/pembelian/galat_isian_state.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"
#include "screens/pembelian/view_pembelian_state.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class PoViewState final : public ViewPembelianState {
    Q_OBJECT
public:
    struct Opsi {
        // konfirmasiSaldo asks about a payment the account cannot cover.
        OpsiDasar dasar{};
        // The supplier picker: the chosen one, or none when dismissed.
        std::function<QCoro::Task<std::optional<PemasokRuvo>>()> pilihPemasok{};
        // The part picker, open until done: whether a part is in the form
        // already, and what to do with each pick.
        std::function<QCoro::Task<void>(std::function<bool(const BarangBeli&)>,
                                        std::function<void(const BarangBeli&)>)>
            tambahBarang{};
        // The supplier-discount and refund dialogs: true once they recorded
        // something. They send through kirimKoreksi().
        std::function<QCoro::Task<bool>(DetailPo)> dialogDiskon{};
        std::function<QCoro::Task<bool>(DetailPo)> dialogKembalikan{};
    };

    // The status tabs in order: label and filter (none for "Semua").
    static const QList<std::pair<QString, std::optional<QString>>>& tabs();

    explicit PoViewState(Opsi opsi, QObject* parent = nullptr);
    ~PoViewState() override;

    // The view starts: the first load, which selects its first row.
    void mulai();

    // ---- The list ----
    DaftarBaris<PoRuvo>* daftar() const { return _daftar; }
    const KpiPo& kpi() const { return _kpi; }
    const std::optional<QString>& status() const { return _status; }
    // The count a tab shows: the total for "Semua", else its status's.
    qint64 jumlahTab(const std::optional<QString>& status) const;
    // "PO terbuka": ordered and partly received.
    qint64 jumlahTerbuka() const;
    // The value of this page's orders that are neither drafts nor cancelled.
    qint64 nilaiHalaman() const;

    QCoro::Task<void> muat(bool diam = false) override;
    // After an action: the list silently, then the given order (or the
    // selection) and its detail.
    QCoro::Task<void> segarkan(std::optional<qint64> pilih = std::nullopt);
    // Shown again in the shell.
    void segarSaatTampil();
    void aturTab(std::optional<QString> status);
    // F6: the next tab, after "Batal" "Semua".
    void tabBerikut();
    // The "PO terbuka" tile: the ordered ones.
    void saringTerbuka();

    // ---- The selected order ----
    const std::optional<DetailPo>& detail() const { return _detail.rekaman(); }
    bool memuatDetail() const { return _detail.memuat(); }
    // A delete or cancel runs (until the reload after it).
    bool memproses() const;
    bool mencetak() const { return _mencetak; }
    // The delete/cancel button waits for its second click.
    bool konfirmHapus() const { return _konfirmHapus; }
    // Deletes the draft or cancels the order shown, on the second click.
    QCoro::Task<void> hapusAtauBatal(DetailPo d);
    QCoro::Task<void> cetakPo(DetailPo d);

    // ---- Paying the supplier ----
    // The payable accounts: none until first loaded, empty after a failure.
    const std::optional<QList<AkunDana>>& akun() const { return _akun; }
    std::optional<qint64> akunId() const { return _akunId; }
    void aturAkun(qint64 id);
    // The typed amount, grouped ("" = the whole remaining debt).
    const QString& nominal() const { return _nominal; }
    void aturNominal(const QString& teks);
    const QString& catatanBayar() const { return _catatanBayar; }
    void aturCatatanBayar(const QString& teks);
    // The amount a payment of d would send now.
    qint64 jumlahBayar(const DetailPo& d) const;
    bool membayar() const { return _membayar; }
    QCoro::Task<void> muatAkun();
    // Pays the order shown (d, as pressed) from the chosen account.
    QCoro::Task<void> bayar(DetailPo d);
    // The supplier-discount and refund dialogs for d; after a recorded one
    // a flash, the reload and the accounts again.
    QCoro::Task<void> diskonSupplier(DetailPo d);
    QCoro::Task<void> kembalikan(DetailPo d);
    // A dialog's discount or refund (kirim_koreksi_po) under the view's
    // guard: the order and the balances are reloaded after it and after a
    // lost answer, which the action error line then names.
    QCoro::Task<kirim_koreksi_po::Hasil> kirimKoreksi(kirim_koreksi_po::Tugas tugas,
                                                      kirim_koreksi_po::Koreksi k);

    // ---- Receiving goods ----
    // Receipt mode: the panel shows the receipt block instead of its lines.
    bool menerima() const { return _menerima; }
    const terima_po::Ketikan& qtyTerima() const { return _qtyTerima; }
    const QString& noSj() const { return _noSj; }
    // "susulan" or "tutup": what happens to what did not come.
    const QString& tindakSelisih() const { return _tindakSelisih; }
    // "Terima Barang": receipt mode with nothing typed.
    void mulaiTerima();
    // "Batal": out of receipt mode, the typed quantities dropped.
    void batalTerima();
    // A line's typed text; kept as its digits.
    void aturQtyTerima(qint64 partId, const QString& teks);
    // "Terima semua sisa".
    void terimaSemuaSisa();
    // Kept without a redraw.
    void aturNoSj(const QString& teks);
    void aturTindakSelisih(const QString& kode);
    // "Simpan Penerimaan": checks the typed quantities, then receives them.
    QCoro::Task<void> simpanTerima();

    // ---- The order form ----
    // The open form; none while the panel shows an order.
    const FormPo* form() const { return _form.get(); }
    bool tampilGalat() const { return _tampilGalat; }
    // A save of the form (or a goods receipt) runs.
    bool menyimpan() const { return _menyimpan; }
    // Opens the given form, or a blank one, in place of the selected order.
    void poBaru(std::optional<FormPo> form = std::nullopt);
    // The loaded draft in the form; it stays selected.
    void ubahDraf();
    // A change typed or chosen in the open form.
    void ubahForm(const std::function<void(FormPo&)>& ubah);
    QCoro::Task<void> pilihPemasok();
    QCoro::Task<void> tambahBarang();
    // "Batal": the form closes and an order shows again.
    void batalForm();
    // Saves the form as a draft, or sends it to the supplier.
    QCoro::Task<void> simpanForm(bool kirim);
    // For a new order's lost save (TanpaId::cariTemuan): the stored orders
    // to its supplier with its total, read newest first down to what was
    // there before.
    static temuan_baru::Cari cariPoBaru(const FormPo& f);

    // ---- Low stock ----
    // Parts at or below their minimum, as the service counts them.
    qint64 jumlahRendah() const { return _jumlahRendah; }
    QCoro::Task<void> muatRendah();
    // A draft to the supplier most of the low parts were last bought from.
    QCoro::Task<void> saran();

    // ---- Labels against today's date ----
    qint64 selisihHari(const QDateTime& tanggal) const;
    label_po::Label tiba(const PoRuvo& r) const;
    std::optional<label_po::Label> jt(const std::optional<QDateTime>& tanggal) const;

Q_SIGNALS:
    // The payment form's accounts, typed texts or busy flag changed.
    void bayarBerubah();
    // The receipt's typed quantities or discrepancy choice changed.
    void terimaBerubah();
    // The order form opened, closed or changed.
    void formBerubah();

private:
    // The fields a refusal of the payment or the receipt speaks of.
    enum class BidangIsian { akunBayar, nominal, qtyTerima };

    QCoro::Task<void> _muatDetailId(qint64 id) override;
    // `bidang` changed: a refusal that spoke of it goes from the action
    // error, and the detail shows it.
    void _bidangBerubah(BidangIsian bidang);
    // Also the payment's and the receipt's typed texts.
    void _reset() override;
    void _tutupForm() override;
    void _kosongkanDetail() override { _detail.kosongkan(); }
    // A write on order d without a request id: the order's code is its
    // record, and the question before a write on it after a lost answer
    // names what the reloaded detail shows (_keadaan). `berlaku` tells
    // from the detail of that order, as the reload shows it, whether the
    // write is stored; without it the outcome stays unknown.
    PelaksanaAksi::TanpaId _tanpaId(const DetailPo& d, QString kiriman, QString jenis,
                                    PelaksanaAksi::Tugas muatTersentuh,
                                    std::function<bool(const DetailPo&)> berlaku = {});
    // "PO-2412-0007 sekarang Sebagian, sisa hutang Rp 1.250.000." from the
    // shown detail of order id, or as read after a lost deletion ("PO-2412-
    // 0009 sudah terhapus."); nothing when neither holds it.
    QString _keadaan(qint64 id) const;
    QCoro::Task<QString> _bacaKeadaan(qint64 id) override;

    Opsi _opsi;
    DaftarBaris<PoRuvo>* _daftar;
    KpiPo _kpi;
    std::optional<QString> _status;
    // A load that fails clears the order and flashes the error.
    MuatRincian<DetailPo> _detail;
    bool _konfirmHapus = false;
    bool _mencetak = false;
    std::optional<QList<AkunDana>> _akun;
    std::optional<qint64> _akunId;
    bool _memuatAkun = false;
    QString _nominal;
    QString _catatanBayar;
    bool _membayar = false;
    bool _menerima = false;
    terima_po::Ketikan _qtyTerima;
    QString _noSj;
    QString _tindakSelisih = QStringLiteral("susulan");
    // Shared with the pickers, which fill the form they were opened for.
    std::shared_ptr<FormPo> _form;
    // The new order's form, as the sender of its saves.
    quint64 _asalForm = 0;
    bool _tampilGalat = false;
    bool _menyimpan = false;
    qint64 _jumlahRendah = 0;
    int _rendahKe = 0;
    GalatIsian<BidangIsian> _galatIsian{_galatAksi};
};
