// translate_sentences: a developer's window on the engine entry. Each line
// of standard input (UTF-8) is cut into phrases as a document translation
// cuts it (a sentence's final ".", "?", "!" or ":" is its closing mark). For each the program prints the translation, the source
// tokens as the engine read them with the translation each aligns with, the
// words not found in the dictionary and the result code; with --plain, only
// the translation, one line per input line; with --senses, what the English
// lexical analysis made of each word (every sense with its texts, span,
// tense, person and marks, and the word list's groups and segments) instead
// of the translation.
//
//   translate_sentences [--plain | --senses] [--spanish] [--interpret] [--libraries FOLDER]
//                       [--user FOLDER] DATABASE_FOLDER
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "common/ArchivosDiccionario.h"
#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/core/SenseDump.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "tools/SentenceLines.h"

namespace fs = std::filesystem;
using namespace parlino;

namespace {

constexpr const char* kUso =
    "usage: translate_sentences [--plain | --senses] [--spanish] [--interpret] [--libraries FOLDER]\n"
    "                           [--user FOLDER] DATABASE_FOLDER\n"
    "       translate_sentences --help\n"
    "Translates each line of standard input (English to Spanish, or Spanish to English\n"
    "with --spanish) and prints the translation with its tokens, alignment, untranslated\n"
    "words and result code.\n"
    "  --plain      print only the translation of each line, one UTF-8 line per input line\n"
    "  --senses     print the senses the English lexical analysis gives each word\n"
    "  --spanish    the input is Spanish\n"
    "  --interpret  interpretation instead of translation\n"
    "  --libraries  the folder of libwordbank32.so (default: the build's library folder)\n"
    "  --user       the user databases folder (default: a temporary one)\n"
    "  --help       print this text\n";

struct Opciones {
  bool plano = false;
  bool sentidos = false;
  bool ayuda = false;
  bool espanol = false;
  bool interpretar = false;
  std::string bibliotecas;
  std::string usuario;
  std::string base;
};

bool LeerOpciones(int argc, char** argv, Opciones& o) {
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--help") {
      o.ayuda = true;
      return true;
    } else if (a == "--plain") {
      o.plano = true;
    } else if (a == "--senses") {
      o.sentidos = true;
    } else if (a == "--spanish") {
      o.espanol = true;
    } else if (a == "--interpret") {
      o.interpretar = true;
    } else if ((a == "--libraries" || a == "--user") && k + 1 < argc) {
      (a == "--libraries" ? o.bibliotecas : o.usuario) = argv[++k];
    } else if (!a.empty() && a[0] != '-' && o.base.empty()) {
      o.base = a;
    } else {
      return false;
    }
  }
  return !o.base.empty();
}

// Held while the main thread makes files in the temporary folder: a stop
// that came meanwhile removed the folder under it, and the files made after
// the removal kept the folder.
std::mutex& CarpetaEnObras() {
  static std::mutex m;
  return m;
}

// The signals that end the program from outside.
sigset_t SenalesDeFin() {
  sigset_t senales;
  sigemptyset(&senales);
  for (const int senal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&senales, senal);
  return senales;
}

// Removes `carpeta` when a signal of SenalesDeFin ends the program, then
// ends it by that signal as it would have ended. The signals are blocked in
// every thread (the caller blocked them before any other thread began) and
// taken by a thread of their own, so the removal runs outside a signal
// handler.
void QuitarAlTerminar(const std::string& carpeta) {
  std::thread([carpeta] {
    const sigset_t senales = SenalesDeFin();
    int senal = 0;
    while (sigwait(&senales, &senal) != 0) {
    }
    std::error_code ignorado;
    const std::lock_guard<std::mutex> obras(CarpetaEnObras());
    fs::remove_all(carpeta, ignorado);
    std::signal(senal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &senales, nullptr);
    std::raise(senal);
    std::_Exit(128 + senal);
  }).detach();
}

std::string Absoluta(const std::string& carpeta) {
  if (carpeta.empty()) return carpeta;
  std::error_code error;
  std::string ruta = fs::absolute(carpeta, error).string();
  if (!ruta.empty() && ruta.back() != '/') ruta += '/';
  return ruta;
}

// The bytes [inicio, fin] of a cp1252 text; "" outside it.
std::string Trozo(const std::string& texto, int inicio, int fin) {
  if (inicio < 0 || fin < inicio || static_cast<std::size_t>(fin) >= texto.size()) return {};
  return texto.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fin - inicio + 1));
}

void Traducir(TArchivosDiccionario* contexto, const Opciones& o, const std::string& linea,
              TContextoOracion& contextoOracion) {
  const OracionDeEntrada oracion = LeerOracionDeLinea(linea);
  const std::string& texto = oracion.texto;
  const char signo = oracion.signo;
  OracionTraducida r;
  TraducirOracionDeEntrada(contexto, oracion, o.espanol ? 0 : 1, o.interpretar ? 0 : 1,
                           contextoOracion, r);
  const std::string destino = r.Traduccion();

  std::cout << "> " << linea << "\n";
  std::cout << "translation: " << SalidaUtf8(destino, oracion);
  if (signo != 0) std::cout << "   (closing mark " << signo << ")";
  std::cout << "\nsource:      " << SalidaUtf8(r.fuente.Data == nullptr ? "" : r.fuente.Data, oracion)
            << "\nresult:      " << r.resultado << (r.vacia != 0 ? " (empty)" : "") << "\n";
  std::cout << "tokens:      " << r.numeroDeAlineaciones << "\n";
  for (const TAlineacionDePalabra& a : r.alineacion) {
    std::cout << "  " << a.InicioFuente << ".." << a.FinFuente << " \""
              << SalidaUtf8(Trozo(texto, a.InicioFuente, a.FinFuente), oracion) << "\"";
    if (a.InicioTraduccion >= 0) {
      std::cout << "  ->  " << a.InicioTraduccion << ".." << a.FinTraduccion << " \""
                << SalidaUtf8(Trozo(destino, a.InicioTraduccion, a.FinTraduccion), oracion) << "\"";
    } else {
      std::cout << "  ->  -1";
    }
    std::cout << "\n";
  }
  std::cout << "untranslated:";
  for (const std::string& palabra : r.noTraducidas) std::cout << " " << SalidaUtf8(palabra, oracion);
  std::cout << "\n\n";
}

// Stands in for the parse: prints the lexical analysis of the sentence.
void VolcarSentidos(TArchivosDiccionario*, TRegGlobalIng* estado) {
  std::cout << Cp1252ToUtf8(FormatearVolcado(VolcarAnalisisLexico(estado))) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  Opciones o;
  if (!LeerOpciones(argc, argv, o)) {
    std::cerr << kUso;
    return 2;
  }
  if (o.ayuda) {
    std::cout << kUso;
    return 0;
  }
  // A temporary user folder is removed however the program is stopped: the
  // signals that stop it are blocked before any thread begins and before the
  // folder exists, and taken once it does (QuitarAlTerminar).
  if (o.usuario.empty()) {
    const sigset_t senales = SenalesDeFin();
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
  }
  if (!BindLibrary(DictionaryLibrary, Absoluta(o.bibliotecas), kDictionaryLibraryFile, false)) {
    std::cerr << "cannot load " << kDictionaryLibraryFile << " from "
              << (o.bibliotecas.empty() ? "the program's library folder" : o.bibliotecas) << "\n";
    return 1;
  }
  // Verb forms are read through the conjugation library; without it they
  // find nothing.
  if (!BindLibrary(ConjugationLibrary, Absoluta(o.bibliotecas), kConjugationLibraryFile, false)) {
    std::cerr << "note: cannot load " << kConjugationLibraryFile << "; verb forms find nothing\n";
  }
  int faltan = 0;
  DictionaryLibrary.ForEachEntryPoint([&](const char*, auto& slot) { faltan += slot == nullptr; });
  if (faltan > 0) {
    std::cerr << "note: the dictionary library lacks " << faltan
              << " entry points; what needs them finds nothing\n";
  }

  std::string usuario = o.usuario;
  bool temporal = false;
  if (usuario.empty()) {
    std::string patron = (fs::temp_directory_path() / "translate-sentences-XXXXXX").string();
    if (mkdtemp(patron.data()) == nullptr) {
      std::cerr << "cannot make a temporary user databases folder\n";
      return 1;
    }
    usuario = patron;
    temporal = true;
    QuitarAlTerminar(usuario);
  }
  TArchivosDiccionario contexto;
  std::string error;
  std::unique_lock<std::mutex> obras(CarpetaEnObras());
  const bool abierto = OpenDatabaseFiles(Absoluta(o.base), Absoluta(usuario), contexto, &error);
  obras.unlock();
  if (!abierto) std::cerr << "cannot open the database files of " << o.base << ": " << error << "\n";
  if (const std::string danado = DamagedDatabaseMessage(contexto); abierto && !danado.empty()) {
    std::cerr << "translate_sentences: " << o.base << ": " << danado << "\n";
  }

  int rechazadas = 0;
  if (abierto) {
    TContextoOracion contextoOracion;
    if (o.sentidos) {
      TPasosDePrueba pasos;
      pasos.Analisis = VolcarSentidos;
      SustituirPasosDePrueba(pasos);
      std::string linea;
      OracionTraducida r;
      while (std::getline(std::cin, linea)) {
        std::cout << "> " << linea << "\n";
        TraducirOracionDeEntrada(&contexto, LeerOracionDeLinea(linea), 1, 1, contextoOracion, r);
      }
      SustituirPasosDePrueba(TPasosDePrueba());
    } else if (o.plano) {
      OracionTraducida r;
      rechazadas = TraducirLineasPlanas(
          std::cin, std::cout,
          [&](const OracionDeEntrada& oracion) {
            // The plain output prints the translation alone.
            TraducirOracionDeEntrada(&contexto, oracion, o.espanol ? 0 : 1, o.interpretar ? 0 : 1,
                                     contextoOracion, r, true);
            return r.Traduccion();
          },
          std::cerr, &contexto, o.espanol ? 0 : 1);
    } else {
      std::string linea;
      for (long numero = 1; std::getline(std::cin, linea); ++numero) {
        if (const std::string nulo = LineaConNulo(linea, numero); !nulo.empty()) {
          std::cerr << nulo << "\n";
          ++rechazadas;
          continue;
        }
        // A line of several sentences is translated phrase by phrase, as a
        // document translation does.
        const LineaEnFrases l = PartirLineaEnFrases(&contexto, o.espanol ? 0 : 1, linea);
        if (l.frases.size() <= 1) {
          Traducir(&contexto, o, linea, contextoOracion);
          continue;
        }
        TTextoConAjenos entrada;
        entrada.Texto = l.inicio;
        for (const FraseDeLinea& f : l.frases) entrada.Texto += f.oracion.texto + f.separador;
        entrada.Ajenos = l.ajenos;
        for (const FraseDeLinea& f : l.frases) {
          std::string frase = f.oracion.texto;
          if (f.oracion.signo != 0) frase += f.oracion.signo;
          Traducir(&contexto, o, Cp1252ToUtf8ConAjenos(frase, entrada), contextoOracion);
        }
      }
    }
  }
  CloseDatabaseFiles(contexto);
  UnbindDictionaryLibrary();
  UnbindConjugationLibrary();
  if (temporal) {
    std::error_code ignorado;
    fs::remove_all(usuario, ignorado);
  }
  return abierto && rechazadas == 0 ? 0 : 1;
}
