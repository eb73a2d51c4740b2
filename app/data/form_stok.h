#pragma once
// The edit forms of the stock page: a spare part's and a service's fields as
// the user types them, built from a list row, filled with the head office's
// values, compared by fingerprint (the texts joined by "|"), and checked
// before a save. Amounts are texts grouped with "." (empty for 0).
#include "data/stok.h"
#include "utils/json.h"

#include <QString>

#include <optional>

struct FormPart {
    std::optional<qint64> id; // none: a new part
    QString sku; // not edited, not compared; sent only for a new part
    QString nama;
    QString merek;
    QString barcode;
    QString hargaModal;
    QString hargaJual;
    QString stokMin;
    QString rak;
    QString stokAwal; // a new part only
    std::optional<qint64> kategoriId;
    std::optional<qint64> satuanId;
    bool konsinyasi = false; // from the row; never changed

    static FormPart dari(const PartRuvo& p);
    // A new part: minimum stock "2", the given category and unit.
    static FormPart baru(std::optional<qint64> kategoriId, std::optional<qint64> satuanId);
    // The form with the head office's cost and sell price, minimum stock and
    // shelf of the per-branch reply's master values.
    FormPart denganUtama(const Json& utama) const;
    QString sidik() const;

    bool namaKosong() const { return nama.trimmed().isEmpty(); }
    bool hargaJualNol() const;
    bool valid() const { return !namaKosong() && !hargaJualNol(); }
};

struct FormJasa {
    std::optional<qint64> id;
    QString kode; // shown, never edited or sent
    QString nama;
    QString hargaMobil;
    QString hargaMotor;
    QString komisiTipe = QStringLiteral("persen"); // or "nominal"
    QString komisiNilai;
    std::optional<qint64> kategoriId;

    static FormJasa dari(const JasaRuvo& j);
    static FormJasa baru(std::optional<qint64> kategoriId);
    FormJasa denganUtama(const Json& utama) const;
    QString sidik() const;

    // The commission as a number: 0 when empty, none when the text does not
    // read as one ("1.2.3").
    std::optional<double> komisi() const;
    bool namaKosong() const { return nama.trimmed().isEmpty(); }
    // Both tariffs 0 with a percent commission: a free service must carry a
    // rupiah commission.
    bool tarifNolTanpaNominal() const;
    // The largest commission of its kind: 100 percent, or the largest
    // amount in rupiah.
    double komisiMaks() const;
    // The commission passes komisiMaks (its kind switched after typing),
    // and the line a save refuses it with.
    bool komisiLewat() const;
    QString pesanKomisiLewat() const;
    bool komisiSalah() const { return !komisi().has_value() || komisiLewat(); }
    bool valid() const { return !namaKosong() && !tarifNolTanpaNominal() && !komisiSalah(); }
};

namespace form_stok {

// An amount field's text: grouped digits, empty for 0.
QString teksUang(qint64 v);
// A commission value's text: empty for 0, a whole value without decimals,
// else its decimal form with ".".
QString teksKomisi(double v);

} // namespace form_stok
