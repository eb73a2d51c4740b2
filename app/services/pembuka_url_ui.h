#pragma once
// Opens links in the user's browser through the platform's URL handler.
namespace pembuka_url_ui {

// Makes the platform's handler the application's link opener
// (pembaruan::pembukaUrl).
void pasang();

} // namespace pembuka_url_ui
