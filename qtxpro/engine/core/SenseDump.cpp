/*
 * Turns the lexical analysis held in a sentence state into readable text, in two steps.
 * VolcarAnalisisLexico walks the state's lists and uses Volcar to copy each sense into plain
 * structures. FormatearVolcado then prints those structures without going back to the state.
 */
#include "qtxpro/engine/core/SenseDump.h"

#include <sstream>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/Tokenizer.h"

namespace parlino {
namespace {

// A std::string must not be built from a null pointer, so a buffer without a block becomes "".
std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

std::string FichaEn(const TColeccion* fichas, int32_t i) {
  // A missing list or an index past its end gives "", so a word without a token at its position is
  // still dumped. The check has to precede the cast to uint16_t, which would turn -1 into 65535.
  if (fichas == nullptr || i < 0 || i >= fichas->Count) return "";
  return Texto(static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)))->Texto);
}

TSentidoVolcado Volcar(const TRegAcepcion& r) {
  TSentidoVolcado s;
  s.Letra = r.Letra();
  s.Subcategoria = r.Subcategoria;
  s.Ingles = Texto(r.TextoIngles);
  s.Traduccion = Texto(r.Traduccion);
  s.Previo = Texto(r.TextoPrevio);
  s.Adicional = Texto(r.TextoAdicional);
  s.Complementario = Texto(r.TextoComplementario);
  s.Anexo = Texto(r.TextoAnexo);
  s.Anexo2 = Texto(r.TextoAnexo2);
  s.PalabrasExtra = r.PalabrasExtra;
  s.Tiempo = r.Tiempo;
  s.Persona = r.Persona;
  s.Numero = r.Numero;
  s.Genero = r.Genero;
  s.GeneroTraduccion = r.GeneroTraduccion;
  s.TipoDeCompuesto = r.TipoDeCompuesto;
  s.NombrePropio = r.NombrePropio;
  s.ConGuion = r.ConGuion;
  s.Encierro = r.MarcaEncierro;
  s.Orden = r.MarcaDeOrden;
  s.ClaseDeSegmento = r.ClaseDeSegmento;
  s.Prefijo = r.OpcionDeFlexion4;
  s.ExpresionNumerica = r.ExpresionNumerica;
  s.Agente = r.MarcaAgente;
  s.Able = r.MarcaAble;
  // Reading stops at the first kSinToken: 3, 4, kSinToken gives the tokens 3 and 4, and whatever
  // is stored after it is ignored.
  for (int32_t t : r.TokensCubiertos) {
    if (t == kSinToken) break;
    s.Tokens.push_back(t);
  }
  return s;
}

}  // namespace

TVolcadoLexico VolcarAnalisisLexico(const TRegGlobalIng* e) {
  TVolcadoLexico v;
  if (e == nullptr) return v;
  v.Patron = e->PatronDeMayusculas;
  v.SimboloInicial = Texto(e->SimboloInicial);
  const TColeccion* lecturas = e->LecturasPorPalabra;
  // Index i is shared by the reading list and both token lists. With no reading list the loop is
  // skipped and the rest of the dump is still filled.
  for (int32_t i = 0; lecturas != nullptr && i < lecturas->Count; ++i) {
    TPalabraVolcada p;
    p.Ficha = FichaEn(e->ListaDeTokens2, i);
    p.FichaFuente = FichaEn(e->ListaDeTokens, i);
    const auto* l = static_cast<const TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(i)));
    // A word whose sense list is null is kept with no senses, so that word numbers still match
    // positions in the reading list.
    for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
      p.Sentidos.push_back(Volcar(static_cast<const TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(j)))->Registro()));
    }
    v.Palabras.push_back(std::move(p));
  }
  const TColeccion* palabras = e->AcepcionesPorPalabra;
  for (int32_t k = 0; palabras != nullptr && lecturas != nullptr && k < palabras->Count; ++k) {
    // Each entry is looked up in the reading list, so the dump shows an index comparable with the
    // printed word numbers instead of a pointer.
    v.ListaDePalabras.push_back(lecturas->BuscarIndice(palabras->ObtenerEn(static_cast<uint16_t>(k))));
  }
  v.PalabrasPrincipales = e->PalabrasPrincipales;
  for (int32_t g = 0; g < e->NumeroDeGrupos; ++g) v.Grupos.push_back(e->InicioDeGrupo[g]);
  for (int32_t s = 0; s < e->NumeroDeSegmentos; ++s) v.Segmentos.push_back(e->InicioDeSegmento[s]);
  v.InicioDeSegmentos = e->InicioDeSegmentos;
  return v;
}

std::string FormatearVolcado(const TVolcadoLexico& v) {
  std::ostringstream o;
  o << "case pattern " << v.Patron;
  if (!v.SimboloInicial.empty()) o << "   leading symbol \"" << v.SimboloInicial << "\"";
  o << "\n";
  for (std::size_t i = 0; i < v.Palabras.size(); ++i) {
    const TPalabraVolcada& p = v.Palabras[i];
    o << "word " << i << " \"" << p.FichaFuente << "\"";
    // The second spelling appears only when it adds something: source "Dogs" with token "dogs"
    // prints both, equal texts print once.
    if (!p.Ficha.empty() && p.Ficha != p.FichaFuente) o << " (read as \"" << p.Ficha << "\")";
    o << "\n";
    for (std::size_t j = 0; j < p.Sentidos.size(); ++j) {
      const TSentidoVolcado& s = p.Sentidos[j];
      // A letter of 0 prints as '-'. The cast on the subcategory makes the stream write a number,
      // since it would write a byte type as a character.
      o << "  " << j << ": " << (s.Letra == 0 ? '-' : s.Letra) << " \"" << s.Ingles << "\" sub "
        << static_cast<int>(s.Subcategoria) << " -> \"" << s.Traduccion << "\"";
      // From here the optional texts are printed only when not empty, which keeps the line of a
      // plain sense short.
      if (!s.Previo.empty()) o << " before \"" << s.Previo << "\"";
      if (!s.Adicional.empty()) o << " added \"" << s.Adicional << "\"";
      if (!s.Complementario.empty()) o << " second \"" << s.Complementario << "\"";
      if (!s.Anexo.empty()) o << " punctuation \"" << s.Anexo << "\"";
      if (!s.Anexo2.empty()) o << " untranslated \"" << s.Anexo2 << "\"";
      o << " span " << s.PalabrasExtra << " tense " << s.Tiempo << " person " << s.Persona
        << " number " << s.Numero << " gender " << s.Genero << "/" << s.GeneroTraduccion;
      // These marks are left out at 0. Hyphen, number-expression, agent and able print a bare
      // word, so their exact nonzero value is not visible in the text.
      if (s.TipoDeCompuesto != 0) o << " compound " << s.TipoDeCompuesto;
      if (s.NombrePropio != 0) o << " proper " << s.NombrePropio;
      if (s.ConGuion != 0) o << " hyphen";
      if (s.Encierro != 0) o << " enclosed " << s.Encierro;
      if (s.ClaseDeSegmento != 0) o << " segment " << s.ClaseDeSegmento;
      if (s.Prefijo != 0) o << " prefix " << s.Prefijo;
      if (s.ExpresionNumerica != 0) o << " number-expression";
      if (s.Agente != 0) o << " agent";
      if (s.Able != 0) o << " able";
      o << " tokens";
      for (int32_t t : s.Tokens) o << " " << t;
      o << "\n";
    }
  }
  o << "word list:";
  for (int32_t k : v.ListaDePalabras) o << " " << k;
  o << "   main words " << v.PalabrasPrincipales << "\ngroups:";
  for (int32_t g : v.Grupos) o << " " << g;
  o << "   segments:";
  for (int32_t s : v.Segmentos) o << " " << s;
  o << "\n";
  return o.str();
}

}  // namespace parlino
