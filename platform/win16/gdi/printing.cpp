// Printer device contexts: a context whose drawing goes to the print job of one printer.
#include "printing.h"

#include "device_context.h"

namespace win16 {

HDC Gdi::create_printer_dc(std::unique_ptr<PrintSurface> job) {
    auto dc = std::make_unique<DeviceContext>(DeviceContext::Kind::Printer);
    DeviceContext* d = dc.get();
    // A fresh printer context: the device's own font, black on white, device units (dots) from
    // the top-left corner of the printable area. It has no window and draws nothing on screen.
    d->font = stock_[DEVICE_DEFAULT_FONT];
    d->brush = stock_[WHITE_BRUSH];
    d->pen = stock_[BLACK_PEN];
    d->job = std::move(job);
    const std::uint16_t handle = dcs_.add(std::move(dc));
    if (handle == 0) return HDC{};  // every handle in use: the context is gone already
    d->handle = HDC(handle);
    return d->handle;
}

}  // namespace win16
