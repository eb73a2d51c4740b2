#pragma once
// What the purchasing page's two detail panels (a purchase, an order)
// share: the white panel whose grey text in the middle stands in for the
// record while none is shown (loading, none selected, failed), the record's
// code and status badge, its fact cells, the action error wrapped in full
// under the content, the buttons renewed for another record, and the look
// of the delete button waiting for its second click. Each panel builds its
// own content once and refreshes it in place on the view state's
// detailBerubah.
#include "widgets/kit_fwd.h"
#include "widgets/tombol.h"

#include <QString>
#include <QWidget>

#include <optional>

class ViewPembelianState;

class PanelDetailPembelian : public QWidget {
    Q_OBJECT
protected:
    // The grey texts while no record is shown.
    struct TeksKosong {
        QString gagal;
        QString memuat;
        QString pilih;
    };

    PanelDetailPembelian(ViewPembelianState* s, const QString& nama, TeksKosong kosong, QWidget* parent);

    // Puts the content under the grey text (named namaKosong), refreshes on
    // the state's detailBerubah, and refreshes now.
    void _pasang(QWidget* isi, const QString& namaKosong);
    virtual void _segarkan() = 0;
    // The grey text while no record is shown (id none): loading, none
    // selected, or failed; false. Else the content, another record's
    // buttons counted as new for the double-click rule; true.
    bool _tampilkan(std::optional<qint64> id, bool memuat, bool terpilih);
    // The code (large, monospace) and the status badge, named.
    void _buatKode(const char* namaKode, const char* namaStatus);
    // A fact cell, named.
    static SelInfo* _sel(const QString& label, const char* nama);
    // The action error, named, under the content in `kolom`; shown with the
    // state's text.
    void _pasangGalat(QVBoxLayout* kolom, const char* nama);
    void _segarkanGalat();
    // The delete button's colours: red text, or white on red while it waits
    // for its second click.
    static void _warnaHapus(Tbl::Param& p, bool siap);

    Teks* _kode = nullptr;
    Lencana* _lencana = nullptr;

private:
    ViewPembelianState* _sv;
    TeksKosong _kosong;
    TumpukDetail* _tumpuk = nullptr;
    Paragraf* _galat = nullptr;
    qint64 _idTampil = -1;
};
