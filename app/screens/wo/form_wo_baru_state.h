#pragma once
// The intake form without its widgets: its content, the loads of the
// catalogue and the master data, the plate lookup, the service and part
// searches, the check of what is missing, and the save as a new work order
// or as an estimate. The form is "shown" while this object lives; answers
// that arrive after it is gone change nothing. Lookups, searches and
// catalogue loads are numbered: only the answer to the newest request counts.
// Public names are the form rules' names without their leading underscore.
#include "data/form_wo_baru.h"
#include "data/wo_baru.h"
#include "services/wo_api.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

// What the estimate-save dialog answers: the last valid day as
// "yyyy-MM-dd" (none: no limit) and the trimmed note.
struct IsiSimpanEstimasi {
    std::optional<QString> berlakuSampai;
    QString catatan;
};

class FormWoBaruState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        bool estimasi = false;
        // Called after a saved work order with its id and code and the print
        // choice.
        std::function<void(HasilBuat, bool)> saatWoTersimpan{};
        std::function<void(HasilBuat)> saatEstimasiTersimpan{};
        // Called after a save whose answer was lost when the reload found
        // the record it made (a work order, or an estimate), with the form's
        // line that says so: the form closes onto that record, as after a
        // completed save, and nothing is printed.
        std::function<void(HasilBuat, bool estimasi, QString garis)> saatDitemukan{};
        std::function<void()> saatTutup{};
        // The booking to start from; wins over platAwal.
        std::optional<wo_api::BookingUntukWo> dariBooking{};
        QString platAwal{};
        // Asks for the estimate's validity and note; none = cancelled.
        std::function<QCoro::Task<std::optional<IsiSimpanEstimasi>>()> tanyaEstimasi{};
        std::chrono::milliseconds tundaPlat{300};
        std::chrono::milliseconds tundaCari{250};
        // The opener's reload after a save whose answer was lost.
        std::function<QCoro::Task<void>()> muatUlang{};
        // Asked before a save whose outcome is unknown goes again.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };

    explicit FormWoBaruState(Opsi opsi, QObject* parent = nullptr);

    // The error line of a failed save: after a lost answer its cause (the
    // dropped connection, or no answer in time) and cekDulu ("WO mungkin
    // sudah tersimpan — cek daftar dulu …"); else the failure's own text.
    static QString galatSimpan(std::exception_ptr e, const QString& cekDulu);

    // The form opens: the catalogue of the workshop's kind, the master data
    // and, with a starting plate, its lookup.
    void mulai();

    const FormWo& isi() const { return _isi; }
    // Applies a change to the content.
    void ubah(const std::function<void(FormWo&)>& perubahan);
    // Something typed or chosen that the close rules must protect.
    bool adaIsian() const;

    QStringList galatForm() const { return wo_baru::galatForm(_isi); }
    PermintaanWoBaru susunPermintaan() const;
    bool tampilGalat() const { return _tampilGalat; }
    // A save runs (its question included): the save buttons ignore presses.
    bool sibuk() const;
    // A save's request is on its way: what "Menyimpan…" shows.
    bool mengirim() const;
    const std::optional<QString>& galat() const { return _galat; }
    const QList<TipePelangganRuvo>& tipe() const { return _tipe; }

    // ---- Fields ----
    void ketikPlat(const QString& teks);
    void aturMobil(bool mobil);
    void aturTahun(const QString& teks);
    void aturKm(const QString& teks);
    void alihBbm(const QString& level);
    void alihBarang(const QString& barang);
    void pakaiTag(const QString& tag);
    void alihEta(const QString& eta);

    // ---- Plate lookup ----
    const QList<KendaraanDitemukan>& saranKendaraan() const { return _cariPlat.hasil(); }
    const std::optional<KendaraanDitemukan>& kendaraanDipakai() const { return _kendaraan; }
    void pakaiKendaraan(const KendaraanDitemukan& k);

    // ---- Catalogue and services ----
    const form_wo_baru::KatalogWo& katalog() const { return _katalog; }
    const QStringList& jasaTeratas() const { return _jasaTeratas; }
    const std::optional<QStringList>& hasilJasa() const { return _hasilJasa; }
    const QString& teksJasa() const { return _teksJasa; }
    QList<QPair<QString, form_wo_baru::NamaHarga>> jasaTampil() const;
    void cariJasa(const QString& teks);
    void alihJasa(const QString& kunci);
    // Enter in the service search: the highlighted service (index), else the
    // first shown one not chosen yet. True when the search ended.
    bool enterJasa(std::optional<int> sorot);

    // ---- Parts ----
    const QList<qint64>& hasilPart() const { return _hasilPart; }
    QList<qint64> kandidatPart() const;
    int sorotPart() const { return _sorot; }
    void aturSorotPart(int i);
    void geserSorotPart(int arah);
    void cariPart(const QString& teks);
    // Adds one of the part; refused (false) when its available quantity is
    // 0 or below.
    bool tambahPart(qint64 id);
    void setQ(qint64 id, qint64 perubahan);

    // ---- Saves ----
    // Neither save carries a request id: after a lost answer the opener
    // reloads, galat() says the record may already be stored, and saving
    // again asks first.
    void simpanUtama();
    // The work-order save; nothing while a save runs.
    QCoro::Task<void> simpan(bool cetak = false);
    // The estimate save: the check, the validity dialog, the request.
    QCoro::Task<void> simpanEstimasi();
    void tutup();

Q_SIGNALS:
    void berubah();
    // The plate suggestions were replaced (the highlight starts afresh).
    void saranBerubah();
    // A service search answer replaced the shown services.
    void hasilJasaBerubah();
    // The search text of a field was cleared by the form.
    void teksJasaDikosongkan();
    void teksPartDikosongkan();

private:
    // False (and the missing fields shown) when the content may not be saved.
    bool _bolehSimpan();
    // One save of the form: refused while busy or incomplete; the error
    // line cleared, then set from its failure. True once it completed and
    // the form is still there.
    // `cekDulu`: the save's own words after a lost answer, behind its cause.
    QCoro::Task<bool> _kirimSimpan(PelaksanaAksi::Langkah langkah, QString cekDulu);
    // The plate lookup answered or was cleared: an exact match is taken.
    void _platBerubah();
    QCoro::Task<void> _muatKatalogForm(bool mobil);
    QCoro::Task<void> _muatMasterForm();
    // What both saves name after a lost answer: the vehicle's plate as its
    // key and as shown, the booking the form came from, what exactly is
    // sent (`sidik`: a corrected form is another write), the record of the
    // plate that appeared after the send (the found one) and the booking
    // as read again.
    // `ditemukan` gets that found record once the reload showed it.
    PelaksanaAksi::TanpaId _tanpaId(const QString& kiriman, bool estimasi, QString sidik,
                                    std::shared_ptr<std::optional<HasilBuat>> ditemukan);
    // After a save that did not complete: the form closes onto the record
    // the reload found for it, if it found one.
    void _tutupKeTemuan(const std::optional<HasilBuat>& ditemukan, bool estimasi);
    // After a lost answer: the booking the form came from, read again.
    QCoro::Task<void> _bacaBooking();
    // The size refusal shows while the content still passes the largest
    // amount; it goes once the content is fixed.
    bool _lewatBatas() const;
    void _cekTolakan();
    // The estimate save once its validity and note were chosen.
    QCoro::Task<void> _simpanSebagaiEstimasi(std::optional<QString> berlakuSampai, QString catatan);
    QCoro::Task<void> _jalankanCariJasa();
    // The part search answered or was cleared.
    void _partBerubah();
    void _akhiriCariJasa();

    Opsi _opsi;
    FormWo _isi;
    bool _tampilGalat = false;
    PelaksanaAksi* _pelaksana;
    std::optional<QString> _galat;
    // _galat is the size refusal.
    bool _galatTolakan = false;
    // The number the saves carry as their sender (the booking page's when
    // it handed the booking over after asking).
    quint64 _asal = 0;
    // The latest save's answer was lost; the booking's sentence once read
    // again.
    bool _putus = false;
    QString _keadaanBooking;
    QList<TipePelangganRuvo> _tipe;

    CariTertunda<KendaraanDitemukan> _cariPlat;
    QTimer* _timerJasa;
    std::optional<KendaraanDitemukan> _kendaraan;

    form_wo_baru::KatalogWo _katalog;
    int _nomorKatalog = 0;
    QStringList _jasaTeratas;
    std::optional<QStringList> _hasilJasa;
    QString _teksJasa;

    CariTertunda<ItemKatalog> _cariPart;
    QList<qint64> _hasilPart;
    int _sorot = 0;
};
