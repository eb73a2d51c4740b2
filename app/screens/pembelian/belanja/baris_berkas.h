#pragma once
// One proof row of a direct purchase: "•", the file name on one line (cut
// with an ellipsis), for a file that waits for the form's save the note
// "diunggah saat disimpan", and the remove mark at the right.
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <QString>
#include <QWidget>

class BarisBerkas : public QWidget {
    Q_OBJECT
public:
    struct Isi {
        QString nama;
        Aksi hapus{};
        bool menunggu = false;
    };

    BarisBerkas();
    void atur(const Isi& isi);
    QString nama() const;
    TandaHapus* tandaHapus() const { return _hapus; }

private:
    Teks* _nama;
    Teks* _tunggu;
    TandaHapus* _hapus;
};
