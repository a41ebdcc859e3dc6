#include "drawing/print_scaling.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

#include "parts/drawing_error.h"

namespace zelvanor {

QByteArray WithActualSizePrinting(const QByteArray& pdf) {
  try {
    QPDF document;
    // A file that needs repair is not one this program should have made.
    document.setAttemptRecovery(false);
    document.setSuppressWarnings(true);
    document.processMemoryFile("the PDF", pdf.constData(), static_cast<std::size_t>(pdf.size()));
    QPDFObjectHandle preferences = QPDFObjectHandle::newDictionary();
    preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
    document.getRoot().replaceKey("/ViewerPreferences", preferences);

    QPDFWriter writer(document);
    writer.setOutputMemory();
    // The streams stay as Qt wrote them; only the catalog changes.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setDeterministicID(true);
    writer.write();
    if (document.anyWarnings()) throw EDrawingError("the PDF made for printing is damaged");
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qsizetype>(bytes->getSize()));
  } catch (const EDrawingError&) {
    throw;
  } catch (const std::exception& error) {
    throw EDrawingError(std::string("cannot set the PDF to print at actual size: ") + error.what());
  }
}

}  // namespace zelvanor
