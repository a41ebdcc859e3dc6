#include "app/caught_exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "engine/errors.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

QString DemangledName(const std::type_info* type) {
  if (type == nullptr) return QStringLiteral("?");
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                   &std::free);
  QString text = ToQString(status == 0 && name ? name.get() : type->name());
  // The box names the program's own classes as the program spells them,
  // without the namespace that all of them share.
  const QString own = QStringLiteral("zelvanor::");
  if (text.startsWith(own)) text.remove(0, own.size());
  return text;
}

}  // namespace

TCaughtException DescribeCaughtException() {
  TCaughtException caught{DemangledName(abi::__cxa_current_exception_type()), {}};
  try {
    throw;
  } catch (const Exception& e) {
    caught.message = ToQString(e.Message());
  } catch (const std::bad_alloc&) {
    caught.message = QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    caught.message = ToQString(e.what());
  } catch (...) {
    caught.message = QStringLiteral("Unexpected exception of class ") + caught.class_name;
  }
  return caught;
}

}  // namespace zelvanor
