// Forward declarations of the records that the engine's subsystems pass to
// one another, so that each subsystem's headers can declare what it offers
// without pulling in the others. Each type is defined in its owner's header
// (named beside it).
#pragma once

#include <cstdint>

namespace parlino {

struct TTira;                 // common/MiTira.h
class TDLLList;               // common/DLLList.h
struct TArchivosDiccionario;  // qtxpro/base: the database context
struct TColeccion;            // entry: the engine's pointer list

// Engine entry and English analysis (entry/).
struct TRegAcepcion;         // SenseRecords.h
class TAcepcion;             // SenseRecords.h
struct TFicha;               // Tokenizer.h
struct TExpresionCandidata;  // EnglishSentenceState.h
struct TRegGlobalIng;        // EnglishSentenceState.h
struct TSesionOracion;       // EngineEntry.h

// Spanish word order, agreement and further English rules (english_spanish/word_order/).
struct TListaDeAlternativas;  // AlternativeMeanings.h
struct TItemAlternativa;      // AlternativeMeanings.h
struct TItemTraduccion;       // AlternativeMeanings.h

// Spanish lexical analysis and parser (spanish_english/).
struct TRegGlobalEsp;      // SpanishSentenceState.h
struct TAdmMem;            // SpanishSentenceState.h
struct TLecturaEsp;        // SpanishWordReadings.h; a pointer to one is a reading holder
struct TLecturasAdjuntas;  // SpanishWordReadings.h
struct TEntradaMemo;       // MemoTables.h
struct TPosicionMemo;      // MemoTables.h

// Spanish-to-English transfer and English output (spanish_english/transfer/).
struct TNodoEsp;            // TreeNodes.h
struct TParDeContexto;      // ContextPairs.h
struct TResumenDeContexto;  // ContextPairs.h
struct TRangosDeAlineacion;  // OutputAssembly.h

}  // namespace parlino
