#include "cad/step_text.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include <APIHeaderSection_MakeHeader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>

#include "cad/part_solids.h"


namespace zelvanor {

namespace {

// Open CASCADE reports each transfer on standard output, which may be
// where the STEP file goes; the program says what it has to say itself.
class TQuietMessenger {
 public:
  TQuietMessenger() : printers_(Message::DefaultMessenger()->Printers()) {
    Message::DefaultMessenger()->ChangePrinters().Clear();
  }
  ~TQuietMessenger() { Message::DefaultMessenger()->ChangePrinters() = printers_; }
  TQuietMessenger(const TQuietMessenger&) = delete;
  TQuietMessenger& operator=(const TQuietMessenger&) = delete;

 private:
  Message_SequenceOfPrinters printers_;
};

// A STEP file holds ASCII alone: Open CASCADE passes the names' UTF-8
// through as it is, so every run of other characters (found only in the
// strings) becomes \X2\, its UTF-16 code units in hex, and \X0\.
std::string AsciiStep(const std::string& text) {
  std::string ascii;
  ascii.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ascii += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    const TCollection_ExtendedString wide(text.substr(i, end - i).c_str(), true);
    ascii += "\\X2\\";
    for (int k = 1; k <= wide.Length(); ++k) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(wide.Value(k)));
      ascii += hex;
    }
    ascii += "\\X0\\";
    i = end;
  }
  return ascii;
}

Handle(TCollection_HAsciiString) Text(const std::string& text) { return new TCollection_HAsciiString(text.c_str()); }

// ISO 8601 in UTC, as the header's time stamp wants it: the moment
// SOURCE_DATE_EPOCH names, or the epoch when it names none.
std::string TimeStamp() {
  std::time_t when = 0;
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && seconds >= 0) when = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  char text[32] = "1970-01-01T00:00:00";
  if (gmtime_r(&when, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

// One top-level shape per part, each named by its label, so that a CAD
// program lists the parts by the names on their patterns.
Handle(TDocStd_Document) PartsDocument(const std::vector<TNamedSolid>& solids) {
  Handle(TDocStd_Document) document;
  XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
  const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  for (const TNamedSolid& part : solids) {
    const TDF_Label label = shapes->AddShape(part.solid, false);
    TDataStd_Name::Set(label, TCollection_ExtendedString(part.name.c_str(), true));
  }
  return document;
}

void SetHeader(const Handle(StepData_StepModel)& model, const std::string& design) {
  APIHeaderSection_MakeHeader header(model);
  header.SetName(Text(design));
  header.SetTimeStamp(Text(TimeStamp()));
  header.SetAuthorValue(1, Text(""));
  header.SetOrganizationValue(1, Text(""));
  header.SetPreprocessorVersion(Text("Open CASCADE"));
  header.SetOriginatingSystem(Text("Zelvanor"));
  header.SetAuthorisation(Text(""));
}

}  // namespace

std::string StepText(const std::vector<TSolidPart>& parts, const std::string& design) {
  const TQuietMessenger quiet;
  const std::vector<TNamedSolid> solids = PartSolids(parts);
  try {
    const Handle(TDocStd_Document) document = PartsDocument(solids);
    STEPCAFControl_Writer writer;
    writer.SetNameMode(true);
    if (!writer.Transfer(document, STEPControl_AsIs)) throw std::runtime_error("the chamber's solids cannot be put into STEP");
    STEPControl_Writer& step = writer.ChangeWriter();
    const Handle(StepData_StepModel) step_model = step.Model();
    SetHeader(step_model, design);
    // STEPControl_Writer only writes to a file name; the bytes go through
    // this program's own output path instead, whole or not at all.
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(step.WS()->Protocol());
    if (protocol.IsNull()) throw std::runtime_error("the STEP protocol is missing");
    StepData_StepWriter text(step_model);
    text.SendModel(protocol);
    std::ostringstream bytes;
    if (!text.Print(bytes)) throw std::runtime_error("the STEP text cannot be made");
    XCAFApp_Application::GetApplication()->Close(document);
    return AsciiStep(bytes.str());
  } catch (const Standard_Failure& failure) {
    throw std::runtime_error(std::string("the chamber's STEP model cannot be made: ") + failure.GetMessageString());
  }
}

}  // namespace zelvanor
