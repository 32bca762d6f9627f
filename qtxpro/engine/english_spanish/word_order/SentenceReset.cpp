/*
 * Puts the English sentence state back to its starting values so that a pass reads nothing an
 * earlier one left. ReiniciarAnalisisDeOracion is the entry. In mode 1 it runs ReiniciarAnalisis,
 * then the four helpers above it for clause levels, candidate expressions and working fields, and
 * then clears the per-word tables. Mode 0 skips the helpers and only opens the lexical choices of
 * the words. The letter tables are emptied whatever the mode, and the checkpoint comes last
 * because it has to hold the finished reset.
 */
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"

namespace parlino {
namespace {

// Goes through every level up to and including kMaxProfundidadDeClausula, not just those the last
// sentence reached, because the caller has already set the depth to 0 and the old depth is gone.
void ReiniciarClausulas(TRegGlobalIng& e) {
  for (int32_t c = 0; c <= kMaxProfundidadDeClausula; ++c) {
    TNivelDeClausula& n = e.NivelesDeClausula[c];
    n.InicioDeClausula = -1;
    // The end is set to -255 while the start uses -1, so a test for an unset end cannot use the
    // start's value.
    n.FinDeClausula = -255;
    // The frame is replaced whole before its two positions are set. In the other order the default
    // frame would wipe out the -1 values.
    n.MarcoDeClausula = TMarcoDeClausula();
    n.MarcoDeClausula.Posicion = -1;
    n.MarcoDeClausula.Posicion2 = -1;  // no split point
    n.MarcaDeNivel = 0;
    n.PosicionesDeNivel = {-1, -1};
    n.TextoDeNivel.AssignPChar("");
  }
}

// Gives the live and the saved candidate table the same empty entries, so that neither can bring
// back a candidate of the previous sentence.
void ReiniciarExpresiones(TRegGlobalIng& e) {
  // Copied over each slot: the texts keep their blocks instead of taking
  // new ones and freeing the old for every slot of every sentence.
  static const TExpresionCandidata kVacia = [] {
    // Built once, on the first call, and constant afterwards. A field of TExpresionCandidata that
    // needs a start value other than its default has to be set here, as PosicionDeEntrada is.
    TExpresionCandidata x;
    x.PosicionDeEntrada = -1;
    return x;
  }();
  for (auto* tabla : {&e.ExpresionesCandidatas, &e.ExpresionesCandidatasGuardadas}) {
    // The slots count from 1 to kMaxExpresionesCandidatas inclusive; slot 0 is left alone.
    for (int32_t n = 1; n <= kMaxExpresionesCandidatas; ++n) (*tabla)[n] = kVacia;
  }
}

// The working fields that get a value of their own for a new sentence (the
// restart leaves them alone): a guard position left at 0 would refuse a verb
// at the first word.
void ReiniciarCamposDeOracion(TRegGlobalIng& e) {
  // Word positions start at -1 because 0 is the index of the first word. The list holds pointers
  // to int32_t, so a field of another width needs its own assignment.
  for (int32_t* p :
       {&e.PosicionComplementoDeClausula, &e.PosicionDeThen, &e.PosicionCadenaDePredicados,
        &e.PosicionClausulaConAdjetivo, &e.PosicionPredicadoConSujeto, &e.PosicionDeFrase3,
        &e.PosicionClausulaReducida2, &e.PosicionClausulaCondicional3, &e.PosicionClausulaReducida3,
        &e.PosicionNeitherEitherThen2}) {
    *p = -1;
  }
  // No earlier verb group yet: an antecedent search must not read word 0 as one.
  e.VerbosPrevios.Llenar(-1);
  // Filled like VerbosPrevios, so neither table points at word 0 before a verb is entered.
  e.VerbosActuales.Llenar(-1);
  // From here on flags, counts and classes get 0 and positions get -1. Each value is stated singly
  // because the two kinds are mixed.
  e.IndicadorClausulaIfWhen = 0;
  e.ValorAdjetivoSustantivado = 0;
  e.ValorClausulaCondicional = 0;
  e.ValorThen = 0;
  e.IndicadorVerboDeClausula5 = 0;
  e.IndicadorRelativoOInterrogativo2 = 0;
  e.IndicadorComplementoInfinitivo = 0;
  e.IndicadorThen2 = 0;
  e.IndicadorThen3 = 0;
  e.ConsecuenteIniciado = 0;
  e.IndicadorVerboDeClausula6 = 0;
  e.IndicadorHaveLeft = 0;
  e.ValorDeFrase = 0;
  e.CausativoResuelto = 0;
  e.PosicionMarcadaDeClausula = -1;
  e.PosicionMarcadaCompanera = -1;
  e.NumeroDeObjetosRegistrados = 0;
  e.GerundioRequerido = 0;
  e.PersonaCausativa = 0;
  e.AnclaDeConjuncion = -1;
  e.CandidataDeUnion = 0;
  e.AdverbioDePlease = 0;
  e.TransferenciaDeComplemento = 0;
  e.PronombreRelativoAbierto = 0;
  e.VerboComparativo = -1;
  e.VerboDeReglasAlsoSelfPlease = -1;
  e.VerboTransitivo = 0;
  e.ClausulaDePronombre = 0;
  e.MarcaDePronombreInicial = 0;
  // The table and HayPronombreAislado, which goes with it, are cleared together so that they
  // cannot disagree at the start.
  e.PronombreAislado.Llenar(0);
  e.HayPronombreAislado = 0;
  e.AdjetivosCoordinados = 0;
  e.SerieCoordinada = 0;
  e.MiembrosIguales = 0;
  for (int32_t* p : {&e.PosicionDeThatPendiente, &e.InicioDeClausulaInvertida,
                     &e.FinDeSubordinadaInicial, &e.VerboDeSubordinadaPendiente, &e.LimiteDeVerbo,
                     &e.InicioDePredicado, &e.PosicionDeEitherAdjetivo, &e.PosicionDeConjuncion}) {
    *p = -1;
  }
  e.ClaseDeVerboPendiente = 0;
  e.ParticipioComoAdjetivo = 0;
  e.MotivoDeFallo = 0;
  e.ModoDeSujetoPrevio = 0;
  // One entry for each level, all at -1, because 0 could be read as a real entry.
  e.NexoDeNivel.Llenar(-1);
  e.ConjuncionEsIf = 0;
  e.ContadorDeLexico = 0;
  e.CuantificadorAntesDeNombre = 0;
  e.NumeroConcordanciaDeNucleo = 0;
  e.ClasesDeMiembros.Llenar(0);
  e.NumeroDeMiembros = 0;
  e.ForzarIguales = 0;
  e.ForzarDistintos = 0;
  e.SujetoCompuesto = 0;
  e.RestriccionDeExpresion = 0;
  e.ConstruccionDeExpresion = 0;
  e.SujetoAbstracto = 0;
  e.NumeroDeMedida = 0;
  e.PosicionDeNumero = -1;
  // Starts at -1 although the marks around it start at 0, so it must not be moved into a group of
  // fields that are zeroed.
  e.MarcaDeDeterminante = -1;
  e.MedidaOfrecida = 0;
  e.MedidaForzada = 0;
  e.MedidaRehusada = 0;
  e.OpcionDeNumero = 0;
  e.NumeroDeFrase = 0;
  e.NumeroDeFraseCalculado = 0;
  e.PosicionVerbalDeFrase = -1;
  // The starts of the subject slots are positions and get -1, while the levels of the same slots
  // get 0 on the next line. The two tables describe the same slots and have to be reset as a pair.
  e.InicioDeRanuraDeSujeto.Llenar(-1);
  e.NivelDeRanuraDeSujeto.Llenar(0);
  e.MarcaDeReapertura = 0;
  // The pending span is made up of three positions at -1, a state of 0 and two flags of 0.
  // Resetting only some of them would leave a state that refers to positions of another sentence.
  e.FinExtraPendiente = -1;
  e.PrimeraDeTramoPendiente = -1;
  e.UltimaDeTramoPendiente = -1;
  e.EstadoDeTramoPendiente = 0;
  e.PrimeraBanderaDeTramo = 0;
  e.SegundaBanderaDeTramo = 0;
  e.FraseConComplemento = 0;
  e.ConcordanciaDeRanuraPrevia = 0;
  e.ReinicioDeClausula = 0;
  e.MarcaDeReinicioDeConcordancia = 0;
  e.ConcordanciaAbierta = 0;
  e.ConcordanciasDeClausula.fill(0);
  e.ConcordanciaDeReserva.fill(0);
  e.LongitudDeCoordinacion = 0;
  e.AnclaDeComplemento = -1;
  e.MarcaDeReglasDeVerbo = 0;
  e.ClaseDeFinDeFrase = 0;
  e.TipoDeSujetoPreferido1 = 0;
  e.TipoDeSujetoPreferido2 = 0;
  e.VerboMarcadoDeClausula = -1;
  e.MarcaExpresionPreposicional = 0;
  e.ExpresionQueCompleta = 0;
  e.ComplementoAbiertoCompanero = 0;
  e.ObjetosPorConvertir = 0;
  e.ObjetoTambienPersonal = 0;
  // The pronoun anchor goes back to -1 together with the counters and classes of the pronouns
  // below, so that no count outlives the pronouns it counted.
  e.AnclaDePronombres = -1;
  e.ContadorDePronombresPersonales = 0;
  e.VerboConPreposicion = -1;
  e.ContadorDePronombresGuardado = 0;
  e.ClasePrimerPronombre = 0;
  e.ClaseSegundoPronombre = 0;
  e.ParticipioEnEspera = 0;
  e.MarcaHelp2 = 0;
  e.EleccionDeQue = 0;
  e.PersonaDeClausulaQue = 0;
  e.NotaObjetoEInfinitivo = 0;
  e.MarcaDeAnalisisCausativo = 0;
  e.PronombrePendienteRegistrado = -1;
  e.ObjetosComoPronombres = 0;
  e.InicioDeExploracionDeAdjetivos = -1;
  e.MarcaDePatronDeClausula = 0;
  e.RelecturaDeAdverbios = 0;
  e.MarcaDeRelectura.Llenar(0);
  e.MarcaDeInfinitivoConTo = 0;
  e.PosicionDeClausulaCerrada = -1;
  e.NivelDeSujetoConservado = 0;
  e.ReglaDeCuantificador = 0;
  e.IndicadorPosesivo = 0;
  e.IndicadorTheMore = 0;
  e.NumeroDeAdjetivosDelGrupo = 0;
  e.GerundioTrasNexo = 0;
  e.AdverbioAntesDeGerundio = 0;
  e.PosicionDeComparativo = -1;
  e.PosicionDeHow = -1;
  e.AdjetivoTrasGrado = 0;
  e.PosicionParticipioCoordinado = -1;
  // Both nominal records are replaced by empty ones, the working one and the one kept for a
  // restart, so a restart cannot bring back nominals of the previous sentence.
  e.NominalesAntesDelVerbo = {};
  e.NominalesParaReinicio = {};
  e.PasesDeLecturaDeComplemento = 0;
}

// The fields the clause, noun-phrase, expression and complement rules keep
// while they work through a sentence: a new pass starts from the values a new
// state has, so that the windows' re-run of a sentence reads nothing the last
// run left behind.
void ReiniciarCamposDeReglas(TRegGlobalIng& e) {
  // The subject and pronoun positions start at "no word"; the counts set just after them start at
  // 0.
  e.PosicionItTheyWe = -1;
  e.PosicionDeYou = -1;
  e.NucleoDeSujeto = -1;
  e.OracionComparativa = 0;
  e.NumeroDeAdjetivosComodin = 0;
  e.NumeroDeCategoriasPendientes = 0;
  // Each field here has -1 as its start value. What decides the list a field belongs to is that
  // value, not its name: TipoDeInfinitivo and GeneroLlevado are here although they do not sound
  // like positions.
  for (int32_t* p :
       {&e.GerundioDeReferencia, &e.VerboDeReferencia, &e.PosicionDeNucleoPrevio, &e.ComaDeCierre,
        &e.PosicionDeQue, &e.FinDeVerbo, &e.FinDeClausulaAdverbial, &e.DestinoPendiente,
        &e.PosicionDeTodo, &e.PosicionDeSujetoRelativo, &e.PosicionDeAntecedente,
        &e.PosicionAuxiliarDeRelativo, &e.FuenteDeGenero2, &e.PosicionDeUnion,
        &e.FinDeGrupoVerbal, &e.CabezaDeListaDeComplemento, &e.CabezaDeComplemento,
        &e.PosicionDeLet, &e.InicioDeTramoPendiente, &e.FinDeFraseNominal, &e.BeSinExpresion,
        &e.PalabraDiferida, &e.PalabraDeTextoPendiente, &e.VerboDeExpresionPendiente,
        &e.VerboConAtributo7, &e.ForFinalDeExpresion, &e.SalidaDelVerbo, &e.ElipsisPendiente,
        &e.AnclaDeExpresion, &e.InicioDeFraseNominal, &e.InicioDeCoordinacion, &e.VerboPredicado,
        &e.ComplementoDeNombre, &e.FinDeAdjetivosCoordinados, &e.FuenteDeGenero,
        &e.PosicionDePatronPendiente, &e.FinDeClausulaRegistrado, &e.InicioDeConsecuente,
        &e.ReferenciaDeConcordancia, &e.SiguienteAlSujeto, &e.PersonaPendienteEn,
        &e.VerboCopulativoPrevio, &e.FinDeObjetoRegistrado, &e.PosicionDeExpresionRegistrada,
        &e.VerboParticipio, &e.FinDeParticipio, &e.InicioDeSujeto, &e.FinDeSujeto,
        &e.PosicionDeFor, &e.FinDeConcordancia, &e.SegundoSujeto, &e.PreposicionAnteGerundio,
        &e.UltimoVerboFijado, &e.VerboDeRelativo, &e.PosicionInicioDeComplemento,
        &e.PosicionDeExpresionAbierta, &e.PosicionRelativoPendiente, &e.ConjuncionPendiente,
        &e.SegundoComparativo, &e.TipoDeInfinitivo, &e.TipoDeInfinitivoCopia,
        &e.SustantivoTrasExpresion, &e.UltimoVerbo, &e.PosicionSujetoDeInfinitivo, &e.GeneroLlevado,
        &e.PosicionDeQue2, &e.PalabraAdjetivaPendiente, &e.PalabraPredicativaPendiente,
        &e.PalabraConcordanteMarcada, &e.PalabraMarcada}) {
    *p = -1;
  }
  // These int32_t fields start at 0, and some of them are named as positions, such as
  // PosicionDeNucleo, PosicionVerboCoordinado and LimiteDeSujeto. Moving one to the -1 list for
  // the sake of its name would change what a new sentence starts from.
  for (int32_t* p :
       {&e.ConcordanciaEsperada, &e.NumeroDeClausula, &e.NumeroDeSujeto, &e.ClaseDeClausula,
        &e.ContadorDeSerie, &e.PosicionVerboCoordinado, &e.PosicionVerbalEsperada,
        &e.InicioDeExpresionVerbal, &e.ExpresionPendiente, &e.ExpresionPendienteRegistrada,
        &e.PosicionDeNucleo, &e.FinDeAdverbialAnticipado,
        &e.PalabraQueConcuerda, &e.LongitudDePatron, &e.InicioDeRangoVerbal,
        &e.IndiceDeClausulaRelativa, &e.CodigoDeDiagnostico, &e.EstadoDeVerbo,
        &e.NumeroDePalabrasDeGrado, &e.ModoDeVerboAuxiliar, &e.ContadorDeCoordinaciones,
        &e.VerboCompuestoPendiente, &e.MarcaDeClausulaA, &e.MarcaDeClausulaB,
        &e.ContadorDeEnlaces, &e.ContadorDeSujetos, &e.NumeroNominalPrevio,
        &e.GeneroNominalPrevio, &e.ClaseDeSujeto, &e.ProgresoDeClausula, &e.NumeroDeDeterminante,
        &e.NumeroDePalabrasUnidas, &e.RanuraDeTextoPendiente, &e.TipoDeObjeto, &e.GeneroDeObjeto,
        &e.NumeroDeObjeto, &e.LongitudDeFraseNominal, &e.NumeroRequerido, &e.NumeroPendiente,
        &e.NumeroConcordantePendiente, &e.GeneroPendiente, &e.ClaseDeContinuacion,
        &e.LimiteDeSujeto, &e.NumeroDeFrasesNominales, &e.TipoDeAntecedentePendiente,
        &e.GeneroDeAntecedentePendiente, &e.NumeroDeAntecedentePendiente,
        &e.TipoDeSujetoPrincipal, &e.GeneroDeSujetoPrincipal, &e.NumeroDeUnionesDeClausula,
        &e.NumeroDePosicionesDeClausula, &e.ExpresionCandidataElegida, &e.ClaseDeApertura,
        &e.ConcordanciasDeSujeto, &e.ClaseAuxiliarAntepuesta, &e.UmbralDeSerie, &e.ClaseDeExploracionDeComplemento}) {
    *p = 0;
  }
  // The same for the one-byte fields, kept apart because the loop pointer has to match their type.
  // Zeroing RolInicialDeComplemento makes the complement test of a verb sense begin again at role
  // 0.
  for (uint8_t* p :
       {&e.AdmiteFormasNoFinitas, &e.BanderaDeSerie, &e.ExpresionConSujetoPrincipal,
        &e.SubjuntivoPendiente, &e.PasadaDeVerbo, &e.DentroDeSubordinada, &e.VerboEnSubordinada,
        &e.SujetoSubordinado, &e.RelativoPorResolver, &e.ThatIntroduceClausula,
        &e.ThatEnNivelNuevo, &e.RolInicialDeComplemento, &e.SujetoDeSubordinada,
        &e.SubordinadaInicial, &e.DecidirSubjuntivo, &e.PreposicionAntesDeSujeto,
        &e.ConservarFinDeClausula, &e.VerboSecundarioPendiente, &e.VerboSecundarioCopiado,
        &e.ParticipioPendiente, &e.BloqueoDeQue, &e.ComplementoCerrado, &e.ExpresionTipo1EnTo,
        &e.TenerBloqueado,
        &e.TenerConParticipio, &e.RelativoPendiente, &e.OrdenInvertidoPendiente,
        &e.OrdenInvertidoPrevio, &e.NuevoNivelDeSujeto, &e.NivelDeSujetoFijo, &e.NumeroDeCierre,
        &e.IndicadorOr, &e.NumeroDeSujetoFijo, &e.RespuestaDeInversion, &e.RepetirUnion,
        &e.MarcaDeGrupoDeReglas, &e.TipoDeGrupoVerbal, &e.SujetoDeClausula, &e.SujetoPendiente,
        &e.SujetoTrasVerbo, &e.VerboFinito, &e.PersonaDelVerbo, &e.ClausulaEsperada,
        &e.SujetoRelativo, &e.ClaseDeComplementoMarcada, &e.MarcaHelp,
        &e.SujetoEsperado, &e.ComplementoPendiente, &e.ClausulaModal, &e.ConstruccionDeGrado,
        &e.ClausulaDeAdjetivo, &e.SujetoVisto, &e.IndicadorDeMedida, &e.ObjetoEInfinitivo,
        &e.ObjetoEInfinitivoHecho, &e.PredicadoTrasFrase, &e.PatronVerbalTrasFrase,
        &e.AdjetivoAnteNombre, &e.ComplementoNominal, &e.OfertaDeParticipio, &e.ClausulaHow,
        &e.PredicadoComprobado, &e.ComplementoVerbal3Previo, &e.ComplementoIniciado,
        &e.OracionImperativa, &e.NumeroDePosicionesDeExpresion, &e.SujetoDeElipsis,
        &e.SujetoReiniciado, &e.VerboResuelto, &e.InformeDeClausula, &e.ClausulaRelativa,
        &e.PatronRelativo, &e.ComplementoTrasSujeto, &e.ComplementoPreposicional,
        &e.ObjetoDePreposicion, &e.ClausulaAdverbial, &e.ClausulaConBut, &e.ArticuloEnFrase,
        &e.ReglasDeVerbo, &e.ModoDeClausulaActivo, &e.ModoDeClausulaDeNivel, &e.IndicadorGerundio,
        &e.PreguntaDeGerundio, &e.ComprobarConcordancia, &e.GetHavePendiente,
        &e.ClausulaDeParticipio, &e.CierreDeFrase, &e.PreguntaDeClausula, &e.PreguntaDeVerbo,
        &e.ContinuacionDePregunta, &e.SegundaPregunta, &e.PreguntaDeCoordinacion,
        &e.MarcaDeCierreDeClausula, &e.PistaDeGenero, &e.ClausulaSinVerbo,
        &e.InfinitivoEnNivelCero, &e.InfinitivoEnNivelCeroDelAnalisis, &e.ClausulaSubjuntiva,
        &e.InfinitivoConSujeto, &e.PersonaDeSujetoDeFor, &e.MarcaDeVerboCondicional,
        &e.MarcaDeElQue}) {
    *p = 0;
  }
  // The contents of the lists are cleared as well as their counts. The count for
  // AdjetivosDelGrupo, NumeroDeAdjetivosDelGrupo, is reset in ReiniciarCamposDeOracion, so both
  // functions have to run for list and count to match.
  e.PalabrasDeGrado.Llenar(0);
  e.PalabrasUnidas.Llenar(0);
  e.VerbosDeUnion.Llenar(0);
  e.PersonasDeUnion.Llenar(0);
  e.PosicionesDeClausula.Llenar(0);
  e.PosicionesDeExpresion.Llenar(0);
  e.AdjetivosPospuestos.Llenar(0);
  e.AdjetivosDelGrupo.Llenar(0);
  e.MarcaDeClausulaAll.Llenar(0);
}

}  // namespace

// A null state is ignored. A mode other than 0 or 1 still rewinds the current word, copies the
// question mark into the word order and empties the letter tables, but touches no word entry.
void ReiniciarAnalisisDeOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modo) {
  if (estado == nullptr) return;
  TRegGlobalIng& e = *estado;
  e.PalabraActual = 0;
  if (modo == 1) {
    // Runs before the other resets so that the values set below are the ones that stand.
    ReiniciarAnalisis(contexto, estado, 0);
    e.ProfundidadDeClausula = 0;
    // A second run from the windows must not start with the last run's
    // retry count and position lists.
    e.PasesSinConfirmar = 0;
    // -1 stands for no restart waiting; 0 would ask for one at the first word.
    e.PosicionDeReinicioPendiente = -1;
    e.PalabrasDeSujeto.Llenar(-1);
    e.ListaDePosicionesA.Llenar(-1);
    e.ListaDePosicionesB.Llenar(-1);
    ReiniciarClausulas(e);
    ReiniciarExpresiones(e);
    ReiniciarCamposDeOracion(e);
    ReiniciarCamposDeReglas(e);
  }
  // A question starts with inverted order expected. EsPregunta is read here and not set, so it
  // must already hold its value for this sentence.
  e.OrdenInvertido = e.EsPregunta;
  // The bounds are those of the table type and not the word count, so entries beyond the end of
  // the present sentence, left by a longer one, are cleared too.
  const int32_t primera = TablaPorPalabra<uint8_t>::Primero();
  const int32_t ultima = TablaPorPalabra<uint8_t>::Ultimo();
  for (int32_t i = primera; i <= ultima; ++i) {
    if (modo == 1) {
      e.MarcaDeCoordinacion[i] = 0;
      e.MarcasDeDestino1[i] = 0;
      e.MarcasDeDestino2[i] = 0;
      e.MarcasDeDestino3[i] = 0;
      e.MarcasDeDestino4[i] = 0;
      e.ValorDeDestino[i] = -1;
      // The output slot loses its marks and all three of its texts, otherwise words inserted by
      // the last run would appear again in the new output.
      TSalidaDePalabra& s = e.Salidas[i];
      s.Marca = 0;
      s.ClaseDeInsercion = 0;
      s.TextoDeSalida.AssignPChar("");
      s.TextoInsertado.AssignPChar("");
      s.TextoAdicional.AssignPChar("");
      e.AcepcionElegida[i] = kSinAcepcion;
      // The empty value of this table is a space, unlike the '\0' used for the two letter tables
      // below.
      e.FuncionDePalabra2[i] = ' ';
      // 250: taken by the last pass but not fixed; 245: kept one pass more.
      if (e.LetraLexica[i] != kLetraAbierta) {
        // A word marked kAcepcionDeVentana keeps its letter in this run and becomes
        // kAcepcionPendiente; the next mode 1 run finds that mark and opens the letter. The
        // pending mark has to be tested first, because a word changed to it beforehand would lose
        // its letter in the same run. Words with another preselected sense keep both letter and
        // sense.
        if (e.AcepcionPreseleccionada[i] == kAcepcionPendiente) {
          e.LetraLexica[i] = kLetraAbierta;
        } else if (e.AcepcionPreseleccionada[i] == kAcepcionDeVentana) {
          e.AcepcionPreseleccionada[i] = kAcepcionPendiente;
        }
      }
    } else if (modo == 0) {
      // A fresh state drops the fixed choices that mode 1 keeps. In the forced gender and number 0
      // means nothing forced, which is how the agreement code reads them; the forced tense uses
      // 255 for this.
      e.AcepcionPreseleccionada[i] = kSinAcepcion;
      e.GeneroForzado[i] = 0;
      e.NumeroForzado[i] = 0;
      e.TiempoForzado[i] = 255;
      e.LetraLexica[i] = kLetraAbierta;
    }
  }
  // Done in each mode, since these letters are results of a parse. Choices fixed beforehand are in
  // LetraLexica and are not affected.
  e.LetrasAsignadas.Llenar('\0');
  e.LetrasDestino.Llenar('\0');
  // Saved after the loop and the letter tables; taken any earlier, the checkpoint would bring back
  // remains of the previous pass when restored.
  if (modo == 1) GuardarPuntoDeControl(estado, 7);
}

}  // namespace parlino
