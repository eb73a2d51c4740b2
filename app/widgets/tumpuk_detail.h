#pragma once
// The two faces of a detail panel: a grey text in the middle while there is
// nothing to show (none chosen, loading, failed), else the panel's content.
#include "widgets/kit_fwd.h"

#include <QStackedWidget>

class TumpukDetail : public QStackedWidget {
    Q_OBJECT
public:
    // namaKosong: the object name of the grey text.
    TumpukDetail(const QString& namaKosong, QWidget* isi);
    // Shows the grey text with this wording.
    void tampilKosong(const QString& teks);
    void tampilIsi();

private:
    Teks* _kosong;
};
