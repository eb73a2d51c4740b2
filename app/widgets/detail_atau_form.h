#pragma once
// The place beside a list that shows the selected record's detail, or the
// form of a new or changed record while one is open.
#include "widgets/kit_fwd.h"

#include <QWidget>

class DetailAtauForm : public QWidget {
    Q_OBJECT
public:
    // Takes both panels over; the detail shows first.
    DetailAtauForm(QWidget* detail, QWidget* form, QWidget* parent = nullptr);
    // Shows the form (true) or the detail.
    void tampilkanForm(bool form);

private:
    QStackedLayout* _tumpuk;
};
