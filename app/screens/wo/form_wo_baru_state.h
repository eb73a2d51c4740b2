#pragma once
// The intake form without its widgets: its content, the check of what is
// missing, and the save as a new work order or as an estimate. The form is
// "shown" while this object lives; answers that arrive after it is gone
// change nothing.
#include "data/wo_baru.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class FormWoBaruState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        bool estimasi = false;
        // Called after a saved work order with its id and code and the print
        // choice.
        std::function<void(HasilBuat, bool)> saatWoTersimpan{};
        std::function<void(HasilBuat)> saatEstimasiTersimpan{};
        std::function<void()> saatTutup{};
    };

    explicit FormWoBaruState(Opsi opsi, QObject* parent = nullptr);

    const FormWo& isi() const { return _isi; }
    // Applies a change to the content.
    void ubah(const std::function<void(FormWo&)>& perubahan);

    QStringList _galatForm() const { return wo_baru::galatForm(_isi); }
    PermintaanWoBaru _susunPermintaan() const;
    bool tampilGalat() const { return _tampilGalat; }
    bool sibuk() const { return _sibuk; }
    const std::optional<QString>& galat() const { return _galat; }

    // The work-order save; nothing while a save runs.
    QCoro::Task<void> _simpan(bool cetak = false);
    // The estimate save once its validity and note were chosen.
    QCoro::Task<void> _simpanSebagaiEstimasi(std::optional<QString> berlakuSampai, QString catatan);
    void tutup();

Q_SIGNALS:
    void berubah();

private:
    // False (and the missing fields shown) when the content may not be saved.
    bool _bolehSimpan();

    Opsi _opsi;
    FormWo _isi;
    bool _tampilGalat = false;
    bool _sibuk = false;
    std::optional<QString> _galat;
};
